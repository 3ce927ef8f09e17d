/*
 * Implements the same three calls twice: with libnotify they talk to the notification server,
 * without it Built and Show return false and Pump does nothing. Show starts libnotify when needed
 * and sends the reminder; a click comes back later, when Pump turns the main loop and OnAction
 * runs the stored callback.
 */
#include "app/notify/DesktopNotifier.h"

#ifdef SAKANOVA_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

namespace sakanova::app {

#ifdef SAKANOVA_HAVE_LIBNOTIFY

namespace {
bool Init(std::string* error) {
    // The started state is process-wide, so once it is up later reminders stop here; after a
    // failure the next call tries again.
    if (notify_is_initted()) return true;
    if (notify_init("Sakanova")) return true;
    *error = "libnotify could not start";
    return false;
}
struct Opened {
    std::function<void(const std::string&)> fn;
    std::string intent;
};
void OnAction(NotifyNotification*, char*, gpointer data) {
    auto* o = static_cast<Opened*>(data);
    if (o->fn) o->fn(o->intent);
}
void OnClosed(NotifyNotification* note, gpointer) {
    g_object_unref(note);
}
// Handed over together with the action, so it pairs with the `new Opened` in Show.
void FreeOpened(gpointer data) {
    delete static_cast<Opened*>(data);
}
}  // namespace

bool DesktopNotifier::Built() {
    return true;
}

bool DesktopNotifier::Show(const engine::Notification& n, std::string* error,
                           std::function<void(const std::string&)> opened) {
    if (!Init(error)) return false;
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
    notify_notification_set_category(note, "im.received");
    notify_notification_set_urgency(note, NOTIFY_URGENCY_NORMAL);
    // A new GVariant is floating and the hint call takes it over, so neither hint needs an unref
    // here.
    notify_notification_set_hint(note, "x-sakanova-intent", g_variant_new_string(n.intentData.c_str()));
    notify_notification_set_hint(note, "x-sakanova-channel", g_variant_new_string(n.channel.c_str()));
    if (opened)
        notify_notification_add_action(note, "default", "Open", OnAction,
                                       new Opened{std::move(opened), n.intentData}, FreeOpened);
    GError* gerror = nullptr;
    bool ok = notify_notification_show(note, &gerror);
    if (!ok) {
        *error = gerror && gerror->message ? gerror->message : "the notification server did not answer";
        if (gerror) g_error_free(gerror);
    }
    // A reminder that can still be clicked lives until the server says it was closed.
    if (ok && opened)
        g_signal_connect(note, "closed", G_CALLBACK(OnClosed), nullptr);
    else
        g_object_unref(note);
    return ok;
}

void DesktopNotifier::Pump() {
    // FALSE means do not wait: pending events are handled one by one until none is left, so a
    // frame is not held up.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

#else

bool DesktopNotifier::Built() {
    return false;
}

bool DesktopNotifier::Show(const engine::Notification&, std::string* error,
                           std::function<void(const std::string&)>) {
    *error = "this build has no desktop notifications (libnotify was not found)";
    return false;
}

void DesktopNotifier::Pump() {}

#endif

}  // namespace sakanova::app
