// A stand-in for the desktop's notification server on a test's own session bus: it owns
// org.freedesktop.Notifications, answers like a real server and writes every reminder it is
// shown to a file, one line each: app name, title, text and the "x-sakanova-intent" hint,
// separated by '|'. It writes "ready" once it owns the name and quits after 30 s or on SIGTERM.
#include <gio/gio.h>
#include <glib-unix.h>

#include <cstdio>
#include <string>

namespace {

// Owns the notification name on the session bus and turns each Notify call into a line of the
// output file, so another process can follow what happens by reading it. GLib's main loop drives
// everything: once connected, OnBus exports the object described by this XML, then OnName or
// OnLost reports how the name request went, and OnCall answers clients. The callbacks share the
// output path, the id counter and the loop, so main sets the path and the loop before it asks for
// the name.
const char kXml[] =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
    "<arg type='u' direction='out'/></method>"
    "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
    "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
    "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
    "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
    "<signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>"
    "<signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>"
    "</interface></node>";

std::string g_out;
guint32 g_next = 1;
GMainLoop* g_loop = nullptr;

// Opens and closes the file for each line, so a reader sees it at once while the server still
// runs. Append mode keeps what the file already held; if it can't be opened, the line is dropped.
void Append(const std::string& line) {
    if (FILE* f = std::fopen(g_out.c_str(), "a")) {
        std::fputs((line + "\n").c_str(), f);
        std::fclose(f);
    }
}

void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* params,
            GDBusMethodInvocation* call, gpointer) {
    std::string m = method;
    if (m == "Notify") {
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        gint32 timeout = 0;
        GVariant *actions = nullptr, *hints = nullptr;
        // "&s" borrows strings from `params`, while "@" hands back new references, which is why
        // only `actions` and `hints` are released below.
        g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions,
                      &hints, &timeout);
        // Stays empty when the hint is absent or not a string. Otherwise it points into `hints`,
        // so the line must be written before that is released.
        const gchar* intent = "";
        g_variant_lookup(hints, "x-sakanova-intent", "&s", &intent);
        Append(std::string(app) + "|" + summary + "|" + body + "|" + intent);
        g_variant_unref(actions);
        g_variant_unref(hints);
        // Ids count up from 1, and `replaces` plays no part: a call replacing 1 still gets a fresh
        // id.
        g_dbus_method_invocation_return_value(call, g_variant_new("(u)", g_next++));
    } else if (m == "GetCapabilities") {
        const gchar* caps[] = {"body", "actions", nullptr};
        g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
    } else if (m == "GetServerInformation") {
        g_dbus_method_invocation_return_value(call,
                                              g_variant_new("(ssss)", "fake", "sakanova-tests", "1", "1.2"));
    } else {
        g_dbus_method_invocation_return_value(call, nullptr);
    }
}

const GDBusInterfaceVTable kVtable = {OnCall, nullptr, nullptr, {}};

// Runs before the name is requested, so the object can already answer when "ready" is written.
void OnBus(GDBusConnection* bus, const gchar*, gpointer) {
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kXml, nullptr);
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", info->interfaces[0], &kVtable,
                                      nullptr, nullptr, nullptr);
    g_dbus_node_info_unref(info);
}

void OnName(GDBusConnection*, const gchar*, gpointer) {
    Append("ready");
}

// Also reached when the bus can't be connected to or the name already has another owner, which
// ends the run early.
void OnLost(GDBusConnection*, const gchar*, gpointer) {
    Append("lost");
    g_main_loop_quit(g_loop);
}

gboolean Quit(gpointer) {
    g_main_loop_quit(g_loop);
    return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake-notification-server OUTFILE\n");
        return 2;
    }
    g_out = argv[1];
    g_loop = g_main_loop_new(nullptr, FALSE);
    g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, OnBus,
                   OnName, OnLost, nullptr, nullptr);
    g_timeout_add_seconds(30, Quit, nullptr);
    g_unix_signal_add(SIGTERM, Quit, nullptr);
    g_main_loop_run(g_loop);
    return 0;
}
