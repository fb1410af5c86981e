/*
 * A weston shell for the tests: it shows each toplevel at the output's
 * corner once it has content and gives it the keyboard focus, and lets the
 * test script look at the toplevels, type into them, click on them, read
 * the clipboard and close them, with no client of its own:
 *
 * one command a line, on the FIFO named by $QUORVELT_TEST_SHELL_COMMANDS:
 *
 *   list                writes one line "title<TAB>app id" for each toplevel
 *                       shown into the file named by
 *                       $QUORVELT_TEST_SHELL_LIST; the file appears whole, by
 *                       a rename, once the list is written. The shell writes
 *                       the first, empty list once it reads its commands.
 *   close               asks each toplevel shown to close
 *                       (xdg_toplevel.close), as a compositor does when a
 *                       user clicks the window's close button.
 *   key NAME[+NAME...]  presses the keys in order and releases them in the
 *                       reverse order, as a user presses Ctrl+C; each NAME
 *                       is a key of <linux/input-event-codes.h> without its
 *                       KEY_ (TAB, ENTER, A, 5, DOT, LEFTCTRL, ...).
 *   click X Y           moves the pointer to X, Y on the output and clicks
 *                       its left button there.
 *   geometry FILE       writes "X Y WIDTH HEIGHT", the window geometry of
 *                       each toplevel shown on the output, one a line, into
 *                       FILE, which appears whole once written.
 *   state FILE          writes "maximized" or "normal", the state that each
 *                       toplevel shown has taken on (acknowledged and
 *                       committed), one a line, into FILE, which appears
 *                       whole once written.
 *   close stop          asks each toplevel shown to close, as close does,
 *                       sends that to the clients at once, and stops weston
 *                       (SIGSTOP to itself): a compositor that stops
 *                       answering just after it asked the window to close.
 *                       SIGCONT lets it go on.
 *   clipboard FILE      writes the text on the clipboard (the seat's
 *                       selection, as text/plain;charset=utf-8) into FILE,
 *                       which appears whole once the client that holds the
 *                       selection has sent all of it; empty if there is no
 *                       text on the clipboard.
 *
 * The shell runs the commands in the order written; a key or a click has
 * gone to the client in full before the next command runs.
 *
 * A client's request to maximize its toplevel is granted as GNOME's mutter
 * grants it, whatever the toplevel's size limits: the toplevel is asked to
 * take the output's size, maximized.
 *
 * It also offers weston's screenshooter, which any client may use when
 * weston runs with --debug.
 *
 * weston's own shells do not fit: none takes commands, kiosk-shell shows a
 * window only once a seat can take the focus, and desktop-shell starts a
 * panel client of its own. The headless backend has no input devices, so
 * the shell makes the seat itself, with the keyboard (on the compositor's
 * keymap, a US one by default) and the pointer that the commands work.
 * weston reads the FIFO on its event loop, so the work runs between
 * requests. (Signals would not do: weston itself quits on some, SIGUSR2 among
 * them in later versions.)
 *
 * It builds against libweston 10 and 14: where the two differ (14 merged
 * libweston-desktop into libweston, gave positions a type of their own and
 * maps surfaces and views through functions), the difference is in the
 * section below the includes.
 */
#define _POSIX_C_SOURCE 200809L

#include <libweston/libweston.h>
#include <libweston/version.h>
#if WESTON_VERSION_MAJOR >= 12
#include <libweston/desktop.h>
#else
#include <libweston-desktop/libweston-desktop.h>
#endif

#include <errno.h>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wayland-server-core.h>

/* libweston exports these for its backends, which feed it their input
 * devices, but declares them only in headers it does not install; declared
 * here as weston declares them. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *ec,
		      const char *seat_name);
void weston_seat_release(struct weston_seat *seat);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);
int weston_seat_init_pointer(struct weston_seat *seat);
void notify_key(struct weston_seat *seat, const struct timespec *time, uint32_t key,
		enum wl_keyboard_key_state state, enum weston_key_state_update update_state);
void notify_button(struct weston_seat *seat, const struct timespec *time, int32_t button,
		   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat *seat);
/* And weston's own executable this, for the shells it loads. */
void screenshooter_create(struct weston_compositor *compositor);

/* What the shell does as a toplevel commits, whatever the offset. */
static void toplevel_committed(struct weston_desktop_surface *toplevel);

#if WESTON_VERSION_MAJOR >= 12
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time,
			    struct weston_coord_global pos);

static void
move_pointer(struct weston_seat *seat, const struct timespec *time, double x, double y)
{
	notify_motion_absolute(seat, time, (struct weston_coord_global){ .c = weston_coord(x, y) });
}

/* Shows the view on the layer with its surface's corner at X, Y. */
static void
map_view(struct weston_view *view, struct weston_layer *layer, double x, double y)
{
	weston_view_set_position(view, (struct weston_coord_global){ .c = weston_coord(x, y) });
	weston_view_move_to_layer(view, &layer->view_list);
	weston_surface_map(view->surface);
}

static struct weston_coord
view_position(const struct weston_view *view)
{
	return view->geometry.pos_offset;
}

static void
committed(struct weston_desktop_surface *toplevel, struct weston_coord_surface offset, void *data)
{
	(void)offset;
	(void)data;
	toplevel_committed(toplevel);
}
#else
void notify_motion_absolute(struct weston_seat *seat, const struct timespec *time,
			    double x, double y);

static void
move_pointer(struct weston_seat *seat, const struct timespec *time, double x, double y)
{
	notify_motion_absolute(seat, time, x, y);
}

static void
map_view(struct weston_view *view, struct weston_layer *layer, double x, double y)
{
	weston_layer_entry_insert(&layer->view_list, &view->layer_link);
	weston_view_set_position(view, (float)x, (float)y);
	weston_view_update_transform(view);
	view->surface->is_mapped = true;
	view->is_mapped = true;
}

struct weston_coord {
	double x, y;
};

static struct weston_coord
view_position(const struct weston_view *view)
{
	return (struct weston_coord){ .x = view->geometry.x, .y = view->geometry.y };
}

static void
committed(struct weston_desktop_surface *toplevel, int32_t sx, int32_t sy, void *data)
{
	(void)sx;
	(void)sy;
	(void)data;
	toplevel_committed(toplevel);
}
#endif

/* A read of the clipboard into a file, as the client sends the text. */
struct clipboard_read {
	struct wl_list link; /* test_shell::clipboard_reads */
	struct wl_event_source *source;
	int fd;
	FILE *file;
	char *path;
};

struct test_shell {
	struct weston_compositor *compositor;
	struct weston_desktop *desktop;
	struct weston_layer layer; /* the toplevels shown */
	struct weston_seat seat;
	const char *list_path;
	int commands_fd;
	struct wl_event_source *commands_source;
	char commands[4096]; /* what has come of the line being read */
	size_t commands_length;
	struct wl_list clipboard_reads;
	struct wl_listener destroy_listener;
};

static struct test_shell shell;

static void
surface_added(struct weston_desktop_surface *toplevel, void *data)
{
	(void)data;
	weston_desktop_surface_set_user_data(toplevel,
					     weston_desktop_surface_create_view(toplevel));
}

static void
surface_removed(struct weston_desktop_surface *toplevel, void *data)
{
	struct weston_view *view = weston_desktop_surface_get_user_data(toplevel);

	(void)data;
	if (!view)
		return;
	weston_desktop_surface_unlink_view(view);
	weston_view_destroy(view);
	weston_desktop_surface_set_user_data(toplevel, NULL);
}

/* Shows the toplevel at its first commit with content, and gives it the
 * keyboard focus, as a desktop does with a window that opens; the client
 * draws its own decorations, so the window geometry's corner goes to the
 * output's. */
static void
toplevel_committed(struct weston_desktop_surface *toplevel)
{
	struct weston_view *view = weston_desktop_surface_get_user_data(toplevel);
	struct weston_surface *surface = weston_desktop_surface_get_surface(toplevel);
	struct weston_geometry geometry = weston_desktop_surface_get_geometry(toplevel);

	if (!view || weston_surface_is_mapped(surface) || surface->width == 0)
		return;
	map_view(view, &shell.layer, -geometry.x, -geometry.y);
	weston_desktop_surface_set_activated(toplevel, true);
	weston_view_activate_input(view, &shell.seat, WESTON_ACTIVATE_FLAG_NONE);
	weston_surface_damage(surface);
}

static void
maximized_requested(struct weston_desktop_surface *toplevel, bool maximized, void *data)
{
	struct weston_output *output;

	(void)data;
	weston_desktop_surface_set_maximized(toplevel, maximized);
	if (!maximized) {
		weston_desktop_surface_set_size(toplevel, 0, 0);
		return;
	}
	wl_list_for_each(output, &shell.compositor->output_list, link) {
		weston_desktop_surface_set_size(toplevel, output->width, output->height);
		break;
	}
}

static const struct weston_desktop_api desktop_api = {
	.struct_size = sizeof desktop_api,
	.surface_added = surface_added,
	.surface_removed = surface_removed,
	.committed = committed,
	.maximized_requested = maximized_requested,
};

/* Opens PATH.part for writing; the caller names it PATH once written. */
static FILE *
open_part(const char *path, char *part, size_t size)
{
	FILE *file = NULL;

	if (snprintf(part, size, "%s.part", path) < (int)size)
		file = fopen(part, "w");
	if (!file)
		weston_log("test shell: cannot write %s.part\n", path);
	return file;
}

static void
finish_part(FILE *file, const char *part, const char *path)
{
	int failed = ferror(file);

	if (fclose(file) != 0 || failed || rename(part, path) != 0)
		weston_log("test shell: cannot write %s\n", path);
}

static void
list_toplevels(void)
{
	char part[4096];
	struct weston_view *view;
	FILE *file;

	file = open_part(shell.list_path, part, sizeof part);
	if (!file)
		return;
	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link) {
		struct weston_desktop_surface *toplevel =
			weston_surface_get_desktop_surface(view->surface);
		const char *title = weston_desktop_surface_get_title(toplevel);
		const char *app_id = weston_desktop_surface_get_app_id(toplevel);

		fprintf(file, "%s\t%s\n", title ? title : "", app_id ? app_id : "");
	}
	finish_part(file, part, shell.list_path);
}

static void
close_toplevels(void)
{
	struct weston_view *view;

	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link)
		weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
}

static void
write_geometry(const char *path)
{
	char part[4096];
	struct weston_view *view;
	FILE *file = open_part(path, part, sizeof part);

	if (!file)
		return;
	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link) {
		struct weston_geometry geometry = weston_desktop_surface_get_geometry(
			weston_surface_get_desktop_surface(view->surface));
		struct weston_coord position = view_position(view);

		fprintf(file, "%.0f %.0f %d %d\n", position.x + geometry.x,
			position.y + geometry.y, geometry.width, geometry.height);
	}
	finish_part(file, part, path);
}

static void
write_states(const char *path)
{
	char part[4096];
	struct weston_view *view;
	FILE *file = open_part(path, part, sizeof part);

	if (!file)
		return;
	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link) {
		bool maximized = weston_desktop_surface_get_maximized(
			weston_surface_get_desktop_surface(view->surface));

		fprintf(file, "%s\n", maximized ? "maximized" : "normal");
	}
	finish_part(file, part, path);
}

/* What the clients have been sent reaches them before weston stops. */
static void
close_and_stop(void)
{
	close_toplevels();
	wl_display_flush_clients(shell.compositor->wl_display);
	raise(SIGSTOP);
}

static void
end_clipboard_read(struct clipboard_read *read_into, bool complete)
{
	char part[4096];

	wl_list_remove(&read_into->link);
	wl_event_source_remove(read_into->source);
	close(read_into->fd);
	snprintf(part, sizeof part, "%s.part", read_into->path);
	if (complete) {
		finish_part(read_into->file, part, read_into->path);
	} else {
		fclose(read_into->file);
		remove(part);
	}
	free(read_into->path);
	free(read_into);
}

/* Copies what the client sends into the file, until it closes its end. */
static int
clipboard_readable(int fd, uint32_t mask, void *data)
{
	struct clipboard_read *read_into = data;
	char buffer[4096];
	ssize_t got;

	(void)mask;
	while ((got = read(fd, buffer, sizeof buffer)) > 0)
		fwrite(buffer, 1, (size_t)got, read_into->file);
	if (got == 0) {
		end_clipboard_read(read_into, true);
	} else if (errno != EAGAIN && errno != EINTR) {
		weston_log("test shell: cannot read the clipboard: %s\n", strerror(errno));
		end_clipboard_read(read_into, false);
	}
	return 0;
}

static bool
offers_text(struct weston_data_source *source, const char *mime_type)
{
	const char **offered;

	wl_array_for_each(offered, &source->mime_types) {
		if (strcmp(*offered, mime_type) == 0)
			return true;
	}
	return false;
}

/* Asks the selection's owner to send its text down a pipe, and reads the
 * other end on the event loop: the owner answers only once weston has
 * passed it the request, so waiting here would wait forever. */
static void
read_clipboard(const char *path)
{
	static const char mime_type[] = "text/plain;charset=utf-8";
	struct weston_data_source *source = shell.seat.selection_data_source;
	struct wl_event_loop *loop = wl_display_get_event_loop(shell.compositor->wl_display);
	struct clipboard_read *read_into;
	char part[4096];
	FILE *file = open_part(path, part, sizeof part);
	int ends[2] = { -1, -1 };

	if (!file)
		return;
	if (!source || !offers_text(source, mime_type)) {
		finish_part(file, part, path);
		return;
	}
	read_into = calloc(1, sizeof *read_into);
	if (!read_into || !(read_into->path = strdup(path)) || pipe(ends) != 0 ||
	    !(read_into->source = wl_event_loop_add_fd(loop, ends[0], WL_EVENT_READABLE,
						       clipboard_readable, read_into))) {
		weston_log("test shell: cannot read the clipboard into %s\n", path);
		if (ends[0] >= 0) {
			close(ends[0]);
			close(ends[1]);
		}
		if (read_into)
			free(read_into->path);
		free(read_into);
		fclose(file);
		remove(part);
		return;
	}
	/* Non-blocking on this end only: the client's end shares its flags. */
	fcntl(ends[0], F_SETFD, FD_CLOEXEC);
	fcntl(ends[0], F_SETFL, O_NONBLOCK);
	fcntl(ends[1], F_SETFD, FD_CLOEXEC);
	read_into->fd = ends[0];
	read_into->file = file;
	wl_list_insert(&shell.clipboard_reads, &read_into->link);
	/* Takes the write end, and closes it once passed on. */
	source->send(source, mime_type, ends[1]);
}

static int
key_code(const char *name, uint32_t *code)
{
#define KEY(name) { #name, KEY_##name }
	static const struct {
		const char *name;
		uint32_t code;
	} keys[] = {
		KEY(A), KEY(B), KEY(C), KEY(D), KEY(E), KEY(F), KEY(G), KEY(H), KEY(I),
		KEY(J), KEY(K), KEY(L), KEY(M), KEY(N), KEY(O), KEY(P), KEY(Q), KEY(R),
		KEY(S), KEY(T), KEY(U), KEY(V), KEY(W), KEY(X), KEY(Y), KEY(Z),
		KEY(0), KEY(1), KEY(2), KEY(3), KEY(4), KEY(5), KEY(6), KEY(7), KEY(8), KEY(9),
		KEY(DOT), KEY(MINUS), KEY(SPACE), KEY(TAB), KEY(ENTER), KEY(BACKSPACE),
		KEY(HOME), KEY(END), KEY(LEFTCTRL), KEY(LEFTSHIFT),
	};
#undef KEY

	for (size_t i = 0; i < sizeof keys / sizeof keys[0]; i++) {
		if (strcmp(keys[i].name, name) == 0) {
			*code = keys[i].code;
			return 0;
		}
	}
	return -1;
}

static void
press_keys(char *names)
{
	uint32_t codes[8];
	size_t count = 0;
	struct timespec now;
	char *name;
	char *rest;

	for (name = strtok_r(names, "+", &rest); name; name = strtok_r(NULL, "+", &rest)) {
		if (count == sizeof codes / sizeof codes[0] || key_code(name, &codes[count]) != 0) {
			weston_log("test shell: cannot press '%s'\n", name);
			return;
		}
		count++;
	}
	for (size_t i = 0; i < count; i++) {
		weston_compositor_get_time(&now);
		notify_key(&shell.seat, &now, codes[i], WL_KEYBOARD_KEY_STATE_PRESSED,
			   STATE_UPDATE_AUTOMATIC);
	}
	while (count > 0) {
		weston_compositor_get_time(&now);
		notify_key(&shell.seat, &now, codes[--count], WL_KEYBOARD_KEY_STATE_RELEASED,
			   STATE_UPDATE_AUTOMATIC);
	}
}

static void
click(double x, double y)
{
	struct timespec now;

	weston_compositor_get_time(&now);
	move_pointer(&shell.seat, &now, x, y);
	notify_pointer_frame(&shell.seat);
	notify_button(&shell.seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
	notify_pointer_frame(&shell.seat);
	weston_compositor_get_time(&now);
	notify_button(&shell.seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
	notify_pointer_frame(&shell.seat);
}

static void
run_command(char *line)
{
	char *argument = strchr(line, ' ');
	double x, y;
	char end;

	if (argument)
		*argument++ = '\0';
	if (strcmp(line, "list") == 0 && !argument)
		list_toplevels();
	else if (strcmp(line, "close") == 0 && !argument)
		close_toplevels();
	else if (!argument || !*argument)
		weston_log("test shell: command '%s' wants an argument\n", line);
	else if (strcmp(line, "key") == 0)
		press_keys(argument);
	else if (strcmp(line, "click") == 0 && sscanf(argument, "%lf %lf %c", &x, &y, &end) == 2)
		click(x, y);
	else if (strcmp(line, "geometry") == 0)
		write_geometry(argument);
	else if (strcmp(line, "state") == 0)
		write_states(argument);
	else if (strcmp(line, "close") == 0 && strcmp(argument, "stop") == 0)
		close_and_stop();
	else if (strcmp(line, "clipboard") == 0)
		read_clipboard(argument);
	else
		weston_log("test shell: no command '%s %s'\n", line, argument);
}

/* Runs each whole line that has come; the rest waits for its end. */
static int
read_commands(int fd, uint32_t mask, void *data)
{
	ssize_t got;

	(void)mask;
	(void)data;
	while ((got = read(fd, shell.commands + shell.commands_length,
			   sizeof shell.commands - shell.commands_length)) > 0) {
		char *line = shell.commands;
		char *end;

		shell.commands_length += (size_t)got;
		while ((end = memchr(line, '\n', shell.commands_length -
					       (size_t)(line - shell.commands)))) {
			*end = '\0';
			run_command(line);
			line = end + 1;
		}
		shell.commands_length -= (size_t)(line - shell.commands);
		memmove(shell.commands, line, shell.commands_length);
		if (shell.commands_length == sizeof shell.commands) {
			weston_log("test shell: command too long\n");
			shell.commands_length = 0;
		}
	}
	return 0;
}

static void
destroy_shell(struct wl_listener *listener, void *data)
{
	struct clipboard_read *read_into, *next;

	(void)listener;
	(void)data;
	wl_list_for_each_safe(read_into, next, &shell.clipboard_reads, link)
		end_clipboard_read(read_into, false);
	wl_list_remove(&shell.destroy_listener.link);
	wl_event_source_remove(shell.commands_source);
	close(shell.commands_fd);
	weston_seat_release(&shell.seat);
	weston_desktop_destroy(shell.desktop);
	weston_layer_fini(&shell.layer);
}

WL_EXPORT int
wet_shell_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);
	const char *commands_path = getenv("QUORVELT_TEST_SHELL_COMMANDS");

	(void)argc;
	(void)argv;
	shell.compositor = compositor;
	shell.list_path = getenv("QUORVELT_TEST_SHELL_LIST");
	if (!shell.list_path || !*shell.list_path || !commands_path || !*commands_path) {
		weston_log("test shell: QUORVELT_TEST_SHELL_LIST or "
			   "QUORVELT_TEST_SHELL_COMMANDS is not set\n");
		return -1;
	}
	/* Read and write: the FIFO never reaches its end, however often the
	 * script opens and closes it. */
	shell.commands_fd = open(commands_path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
	if (shell.commands_fd < 0) {
		weston_log("test shell: cannot open %s: %s\n", commands_path, strerror(errno));
		return -1;
	}
	wl_list_init(&shell.clipboard_reads);
	weston_seat_init(&shell.seat, compositor, "default");
	if (weston_seat_init_keyboard(&shell.seat, NULL) != 0 ||
	    weston_seat_init_pointer(&shell.seat) != 0) {
		weston_log("test shell: cannot give the seat a keyboard and a pointer\n");
		return -1;
	}
	weston_layer_init(&shell.layer, compositor);
	weston_layer_set_position(&shell.layer, WESTON_LAYER_POSITION_NORMAL);
	shell.desktop = weston_desktop_create(compositor, &desktop_api, NULL);
	shell.commands_source = wl_event_loop_add_fd(loop, shell.commands_fd, WL_EVENT_READABLE,
						     read_commands, NULL);
	if (!shell.desktop || !shell.commands_source) {
		weston_log("test shell: cannot start\n");
		return -1;
	}
	shell.destroy_listener.notify = destroy_shell;
	wl_signal_add(&compositor->destroy_signal, &shell.destroy_listener);
	screenshooter_create(compositor);
	list_toplevels();
	return 0;
}
