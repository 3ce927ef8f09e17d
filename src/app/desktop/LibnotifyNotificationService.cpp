#include "app/desktop/LibnotifyNotificationService.h"

#include "app/notify/DesktopNotifier.h"
#include "engine/log/Log.h"

namespace sakanova {

LibnotifyNotificationService::LibnotifyNotificationService(std::string dataDir,
                                                           std::function<void()> bringBack)
    : FileNotificationService(std::move(dataDir)), m_bringBack(std::move(bringBack)) {}

void LibnotifyNotificationService::DeliverDue(int64_t nowMs) {
    app::DesktopNotifier::Pump();  // a click on a shown reminder arrives here
    // A missing server is asked again after a minute, not on every frame.
    if (nowMs < m_retryAtMs) return;
    m_nowMs = nowMs;
    FileNotificationService::DeliverDue(nowMs);
}

bool LibnotifyNotificationService::Deliver(const engine::Notification& n) {
    std::string error;
    bool ok = app::DesktopNotifier::Show(n, &error, [this](const std::string& intent) {
        SetOpenedIntent(intent);
        if (m_bringBack) m_bringBack();
    });
    // Said once while the server stays away; the reminder stays due and is tried again.
    if (!ok && !m_failing) engine::Log::Write("Notification not shown : " + error);
    m_failing = !ok;
    if (!ok) m_retryAtMs = m_nowMs + 60000;
    return ok;
}

}  // namespace sakanova
