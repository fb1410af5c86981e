/*
 * A weston shell for the tests: it shows each toplevel at the output's
 * corner once it has content, and lets the test script look at the
 * toplevels and close them, with no input device and no client of its own:
 *
 *   SIGUSR1  writes one line "title<TAB>app id" for each toplevel shown into
 *            the file named by $QUORVELT_TEST_SHELL_LIST; the file appears
 *            whole, by a rename, once the list is written. The shell writes
 *            the first, empty list once it answers the signals.
 *   SIGUSR2  asks each toplevel shown to close (xdg_toplevel.close), as a
 *            compositor does when a user clicks the window's close button.
 *
 * It also offers weston's screenshooter, which any client may use when
 * weston runs with --debug.
 *
 * weston's own shells do not fit: kiosk-shell shows a window only once a
 * seat can take the focus, and the headless backend has no seat;
 * desktop-shell starts a panel client of its own. weston reads both signals
 * on its event loop, so the work runs between requests, never inside a
 * signal handler.
 */
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <weston.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <wayland-server-core.h>

struct test_shell {
	struct weston_compositor *compositor;
	struct weston_desktop *desktop;
	struct weston_layer layer; /* the toplevels shown */
	const char *list_path;
	struct wl_event_source *list_source;
	struct wl_event_source *close_source;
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

/* Shows the toplevel at its first commit with content; the client draws its
 * own decorations, so the window geometry's corner goes to the output's. */
static void
committed(struct weston_desktop_surface *toplevel, int32_t sx, int32_t sy, void *data)
{
	struct weston_view *view = weston_desktop_surface_get_user_data(toplevel);
	struct weston_surface *surface = weston_desktop_surface_get_surface(toplevel);
	struct weston_geometry geometry = weston_desktop_surface_get_geometry(toplevel);

	(void)sx;
	(void)sy;
	(void)data;
	if (!view || weston_surface_is_mapped(surface) || surface->width == 0)
		return;
	weston_layer_entry_insert(&shell.layer.view_list, &view->layer_link);
	weston_view_set_position(view, (float)-geometry.x, (float)-geometry.y);
	weston_view_update_transform(view);
	surface->is_mapped = true;
	view->is_mapped = true;
	weston_desktop_surface_set_activated(toplevel, true);
	weston_surface_damage(surface);
}

static const struct weston_desktop_api desktop_api = {
	.struct_size = sizeof desktop_api,
	.surface_added = surface_added,
	.surface_removed = surface_removed,
	.committed = committed,
};

static int
list_toplevels(int signal_number, void *data)
{
	char part[4096];
	struct weston_view *view;
	FILE *file;
	int failed;

	(void)signal_number;
	(void)data;
	if (snprintf(part, sizeof part, "%s.part", shell.list_path) >= (int)sizeof part) {
		weston_log("test shell: list path too long\n");
		return 0;
	}
	file = fopen(part, "w");
	if (!file) {
		weston_log("test shell: cannot write %s\n", part);
		return 0;
	}
	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link) {
		struct weston_desktop_surface *toplevel =
			weston_surface_get_desktop_surface(view->surface);
		const char *title = weston_desktop_surface_get_title(toplevel);
		const char *app_id = weston_desktop_surface_get_app_id(toplevel);

		fprintf(file, "%s\t%s\n", title ? title : "", app_id ? app_id : "");
	}
	failed = ferror(file);
	if (fclose(file) != 0 || failed || rename(part, shell.list_path) != 0)
		weston_log("test shell: cannot write %s\n", shell.list_path);
	return 0;
}

static int
close_toplevels(int signal_number, void *data)
{
	struct weston_view *view;

	(void)signal_number;
	(void)data;
	wl_list_for_each(view, &shell.layer.view_list.link, layer_link.link)
		weston_desktop_surface_close(weston_surface_get_desktop_surface(view->surface));
	return 0;
}

static void
destroy_shell(struct wl_listener *listener, void *data)
{
	(void)listener;
	(void)data;
	wl_list_remove(&shell.destroy_listener.link);
	wl_event_source_remove(shell.list_source);
	wl_event_source_remove(shell.close_source);
	weston_desktop_destroy(shell.desktop);
	weston_layer_fini(&shell.layer);
}

WL_EXPORT int
wet_shell_init(struct weston_compositor *compositor, int *argc, char *argv[])
{
	struct wl_event_loop *loop = wl_display_get_event_loop(compositor->wl_display);

	(void)argc;
	(void)argv;
	shell.compositor = compositor;
	shell.list_path = getenv("QUORVELT_TEST_SHELL_LIST");
	if (!shell.list_path || !*shell.list_path) {
		weston_log("test shell: QUORVELT_TEST_SHELL_LIST is not set\n");
		return -1;
	}
	weston_layer_init(&shell.layer, compositor);
	weston_layer_set_position(&shell.layer, WESTON_LAYER_POSITION_NORMAL);
	shell.desktop = weston_desktop_create(compositor, &desktop_api, NULL);
	shell.list_source = wl_event_loop_add_signal(loop, SIGUSR1, list_toplevels, NULL);
	shell.close_source = wl_event_loop_add_signal(loop, SIGUSR2, close_toplevels, NULL);
	if (!shell.desktop || !shell.list_source || !shell.close_source) {
		weston_log("test shell: cannot start\n");
		return -1;
	}
	shell.destroy_listener.notify = destroy_shell;
	wl_signal_add(&compositor->destroy_signal, &shell.destroy_listener);
	screenshooter_create(compositor);
	list_toplevels(0, NULL);
	return 0;
}
