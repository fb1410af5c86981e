/* A session manager for the end-to-end test: just enough of one to see what
 * the program tells a session manager about itself.
 *
 * Usage: session_manager ADDRESS_FILE PROPERTIES_FILE checkpoint|logout
 *
 * It listens on the local transports only and accepts any client without
 * authentication, then writes the value for SESSION_MANAGER, and a newline,
 * to ADDRESS_FILE. Each client it registers is asked at once to save itself,
 * with no interaction and not fast, in one of two ways, which reach a Qt
 * program by different signals:
 *   checkpoint  local state, no shutdown (Qt emits saveStateRequest alone);
 *   logout      global data, shutdown: a logout that keeps no session, which
 *               asks the client to commit its data and nothing else (Qt emits
 *               commitDataRequest alone). Once the client has saved, the
 *               logout is called off, so the client goes on running.
 * When the client reports the save done, the properties it has set are
 * written to PROPERTIES_FILE, one a line: the name, then its value, a number
 * for a CARD8 (RestartStyleHint 3) and the text of each value for the others
 * (Program /usr/bin/quorvelt). Both files appear whole, by rename. Clients
 * may come and go; it runs until SIGTERM or SIGINT. */

#define _GNU_SOURCE
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { max_clients = 8, max_properties = 32 };

/* An ICE connection, from its acceptance until it is closed; sms is set once
 * the client has set up the session management protocol on it. */
struct client {
    IceConn ice;
    SmsConn sms;
    int closing;
    int property_count;
    SmProp *properties[max_properties];
};

static struct client clients[max_clients];
static const char *properties_file;
static Bool logout;
static volatile sig_atomic_t stopping;

static void stop(int signal_number)
{
    (void)signal_number;
    stopping = 1;
}

static Bool accept_any_host(char *host_name)
{
    (void)host_name;
    return True;
}

/* Broken connections are dealt with where IceProcessMessages reports them;
 * the default handler would end the process. */
static void ignore_io_error(IceConn ice)
{
    (void)ice;
}

/* Writes the file under a temporary name and renames it into place, so that
 * whoever polls for it never reads it half written. */
static int replace_file(const char *path, void (*write_contents)(FILE *, const void *),
    const void *data)
{
    char temporary[4096];
    FILE *file;
    int written;

    if (snprintf(temporary, sizeof temporary, "%s.new", path) >= (int)sizeof temporary)
        return -1;
    if (!(file = fopen(temporary, "w")))
        return -1;
    write_contents(file, data);
    written = !ferror(file);
    if (fclose(file) != 0 || !written || rename(temporary, path) != 0) {
        remove(temporary);
        return -1;
    }
    return 0;
}

static void write_address(FILE *file, const void *address)
{
    fprintf(file, "%s\n", (const char *)address);
}

static void write_properties(FILE *file, const void *data)
{
    const struct client *client = data;
    int i, j;

    for (i = 0; i < client->property_count; i++) {
        const SmProp *property = client->properties[i];
        fputs(property->name, file);
        for (j = 0; j < property->num_vals; j++) {
            const SmPropValue *value = &property->vals[j];
            /* A CARD8 is one byte, but Qt sends the restart style hint as
             * an int: on a little-endian machine its first byte is the one. */
            if (strcmp(property->type, SmCARD8) == 0 && value->length >= 1)
                fprintf(file, " %u", *(const unsigned char *)value->value);
            else
                fprintf(file, " %.*s", value->length, (const char *)value->value);
        }
        fputc('\n', file);
    }
}

static int find_property(const struct client *client, const char *name)
{
    int i;

    for (i = 0; i < client->property_count; i++)
        if (strcmp(client->properties[i]->name, name) == 0)
            return i;
    return -1;
}

static void forget_property(struct client *client, int i)
{
    SmFreeProperty(client->properties[i]);
    client->properties[i] = client->properties[--client->property_count];
}

static void forget_client(struct client *client)
{
    while (client->property_count > 0)
        forget_property(client, 0);
    memset(client, 0, sizeof *client);
}

static Status register_client(SmsConn sms, SmPointer data, char *previous_id)
{
    char *id = previous_id ? previous_id : SmsGenerateClientID(sms);
    Status registered;

    (void)data;
    if (!id) {
        fprintf(stderr, "session_manager: cannot generate a client id\n");
        return 0;
    }
    registered = SmsRegisterClientReply(sms, id);
    free(id);
    if (registered)
        SmsSaveYourself(sms, logout ? SmSaveGlobal : SmSaveLocal, logout, SmInteractStyleNone,
            False);
    return registered;
}

static void interact_request(SmsConn sms, SmPointer data, int dialog_type)
{
    (void)data;
    (void)dialog_type;
    SmsInteract(sms);
}

static void interact_done(SmsConn sms, SmPointer data, Bool cancel_shutdown)
{
    (void)sms;
    (void)data;
    (void)cancel_shutdown;
}

/* Only the saves this session manager starts itself are of interest. */
static void save_yourself_request(SmsConn sms, SmPointer data, int save_type, Bool shutdown,
    int interact_style, Bool fast, Bool global)
{
    (void)sms;
    (void)data;
    (void)save_type;
    (void)shutdown;
    (void)interact_style;
    (void)fast;
    (void)global;
}

/* With no other client to wait for, the second phase can start at once. */
static void save_yourself_phase2_request(SmsConn sms, SmPointer data)
{
    (void)data;
    SmsSaveYourselfPhase2(sms);
}

static void save_yourself_done(SmsConn sms, SmPointer data, Bool success)
{
    struct client *client = data;

    if (!success)
        fprintf(stderr, "session_manager: the client reports its save failed\n");
    if (replace_file(properties_file, write_properties, client) != 0)
        perror(properties_file);
    if (logout)
        SmsShutdownCancelled(sms);
    else
        SmsSaveComplete(sms);
}

/* The connection is shut down once IceProcessMessages has returned. */
static void close_connection(SmsConn sms, SmPointer data, int count, char **reasons)
{
    struct client *client = data;

    (void)sms;
    SmFreeReasons(count, reasons);
    client->closing = 1;
}

static void set_properties(SmsConn sms, SmPointer data, int count, SmProp **properties)
{
    struct client *client = data;
    int i, old;

    (void)sms;
    for (i = 0; i < count; i++) {
        if ((old = find_property(client, properties[i]->name)) >= 0)
            forget_property(client, old);
        if (client->property_count < max_properties)
            client->properties[client->property_count++] = properties[i];
        else
            SmFreeProperty(properties[i]);
    }
    free(properties);
}

static void delete_properties(SmsConn sms, SmPointer data, int count, char **names)
{
    struct client *client = data;
    int i, old;

    (void)sms;
    for (i = 0; i < count; i++) {
        if ((old = find_property(client, names[i])) >= 0)
            forget_property(client, old);
        free(names[i]);
    }
    free(names);
}

static void get_properties(SmsConn sms, SmPointer data)
{
    struct client *client = data;

    SmsReturnProperties(sms, client->property_count, client->properties);
}

static Status new_client(SmsConn sms, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks,
    char **failure_reason)
{
    IceConn ice = SmsGetIceConnection(sms);
    struct client *client = NULL;
    int i;

    (void)data;
    for (i = 0; i < max_clients; i++)
        if (clients[i].ice == ice && !clients[i].sms)
            client = &clients[i];
    if (!client) {
        *failure_reason = strdup("unexpected connection");
        return 0;
    }
    client->sms = sms;
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = register_client;
    callbacks->interact_request.callback = interact_request;
    callbacks->interact_done.callback = interact_done;
    callbacks->save_yourself_request.callback = save_yourself_request;
    callbacks->save_yourself_phase2_request.callback = save_yourself_phase2_request;
    callbacks->save_yourself_done.callback = save_yourself_done;
    callbacks->close_connection.callback = close_connection;
    callbacks->set_properties.callback = set_properties;
    callbacks->delete_properties.callback = delete_properties;
    callbacks->get_properties.callback = get_properties;
    callbacks->register_client.manager_data = client;
    callbacks->interact_request.manager_data = client;
    callbacks->interact_done.manager_data = client;
    callbacks->save_yourself_request.manager_data = client;
    callbacks->save_yourself_phase2_request.manager_data = client;
    callbacks->save_yourself_done.manager_data = client;
    callbacks->close_connection.manager_data = client;
    callbacks->set_properties.manager_data = client;
    callbacks->delete_properties.manager_data = client;
    callbacks->get_properties.manager_data = client;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
        | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
        | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

/* Closes at once: the client has gone, or has said goodbye. */
static void close_client(struct client *client)
{
    if (client->sms)
        SmsCleanUp(client->sms);
    IceSetShutdownNegotiation(client->ice, False);
    IceCloseConnection(client->ice);
    forget_client(client);
}

static void accept_client(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn ice = IceAcceptConnection(listener, &status);
    int i;

    if (status != IceAcceptSuccess)
        return;
    for (i = 0; i < max_clients; i++)
        if (!clients[i].ice) {
            clients[i].ice = ice;
            return;
        }
    IceCloseConnection(ice);
}

static void serve_client(struct client *client)
{
    switch (IceProcessMessages(client->ice, NULL, NULL)) {
    case IceProcessMessagesSuccess:
        if (client->closing || IceConnectionStatus(client->ice) == IceConnectRejected)
            close_client(client);
        break;
    case IceProcessMessagesIOError:
        close_client(client);
        break;
    case IceProcessMessagesConnectionClosed:
        /* libICE has freed the connection already. */
        forget_client(client);
        break;
    }
}

/* Keeps the listeners on local transports, closing the others. */
static int keep_local(int count, IceListenObj *listeners)
{
    IceListenObj *others = calloc((size_t)count, sizeof *others);
    int kept = 0, dropped = 0, i;

    if (!others)
        return count;
    for (i = 0; i < count; i++) {
        char *id = IceGetListenConnectionString(listeners[i]);
        if (id && (strncmp(id, "local/", 6) == 0 || strncmp(id, "unix/", 5) == 0))
            listeners[kept++] = listeners[i];
        else
            others[dropped++] = listeners[i];
        free(id);
    }
    if (kept == 0) {
        free(others);
        return count;
    }
    if (dropped > 0)
        IceFreeListenObjs(dropped, others);
    else
        free(others);
    return kept;
}

int main(int argc, char **argv)
{
    char error[256] = "";
    IceListenObj *listeners;
    int listener_count, i;
    char *address;
    struct pollfd *fds;
    sigset_t blocked, unblocked;
    struct sigaction action;

    if (argc != 4 || (strcmp(argv[3], "checkpoint") != 0 && strcmp(argv[3], "logout") != 0)) {
        fprintf(stderr, "usage: %s ADDRESS_FILE PROPERTIES_FILE checkpoint|logout\n", argv[0]);
        return 2;
    }
    properties_file = argv[2];
    logout = strcmp(argv[3], "logout") == 0;

    /* SIGTERM and SIGINT are let in only while waiting in ppoll, so that one
     * cannot slip in between the check of stopping and the wait. */
    memset(&action, 0, sizeof action);
    action.sa_handler = stop;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGINT);
    sigprocmask(SIG_BLOCK, &blocked, &unblocked);
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);
    signal(SIGPIPE, SIG_IGN);
    IceSetIOErrorHandler(ignore_io_error);

    if (!SmsInitialize("Quorvelt test", "1.0", new_client, NULL, accept_any_host,
            (int)sizeof error, error)
        || !IceListenForConnections(&listener_count, &listeners, (int)sizeof error, error)) {
        fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    listener_count = keep_local(listener_count, listeners);
    for (i = 0; i < listener_count; i++)
        IceSetHostBasedAuthProc(listeners[i], accept_any_host);
    address = IceComposeNetworkIdList(listener_count, listeners);
    fds = calloc((size_t)listener_count + max_clients, sizeof *fds);
    if (!address || !fds) {
        fprintf(stderr, "session_manager: out of memory\n");
        return 1;
    }
    if (replace_file(argv[1], write_address, address) != 0) {
        perror(argv[1]);
        return 1;
    }
    free(address);

    while (!stopping) {
        struct client *polled[max_clients];
        nfds_t count = 0;
        int served = 0;

        for (i = 0; i < listener_count; i++)
            fds[count++] = (struct pollfd){ IceGetListenConnectionNumber(listeners[i]), POLLIN, 0 };
        for (i = 0; i < max_clients; i++)
            if (clients[i].ice) {
                polled[served++] = &clients[i];
                fds[count++] = (struct pollfd){ IceConnectionNumber(clients[i].ice), POLLIN, 0 };
            }
        if (ppoll(fds, count, NULL, &unblocked) < 0) {
            if (errno == EINTR)
                continue;
            perror("session_manager: ppoll");
            return 1;
        }
        for (i = 0; i < served; i++)
            if (fds[listener_count + i].revents)
                serve_client(polled[i]);
        for (i = 0; i < listener_count; i++)
            if (fds[i].revents & POLLIN)
                accept_client(listeners[i]);
    }

    for (i = 0; i < max_clients; i++)
        if (clients[i].ice)
            close_client(&clients[i]);
    /* Closing the listeners removes their sockets' files. */
    IceFreeListenObjs(listener_count, listeners);
    free(fds);
    return 0;
}
