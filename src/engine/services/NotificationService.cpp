#include "engine/services/NotificationService.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace sakanova::engine {

void NotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto it = std::find_if(m_channels.begin(), m_channels.end(), same);
    if (it != m_channels.end())
        *it = channel;
    else
        m_channels.push_back(channel);
}

void NotificationService::Send(const Notification& n) {
    if (m_pending.size() >= kMaxPending) {
        Log::Write("Notification dropped, too many pending : " + n.intentData);
        return;
    }
    m_pending.push_back(n);
    m_pending.back().delivered = false;
    Changed();
}

void NotificationService::CancelAll() {
    // Told even when nothing is pending here: a schedule left by an earlier run is withdrawn too.
    m_pending.clear();
    Changed();
}

void NotificationService::DeliverDue(int64_t nowMs) {
    bool changed = false;
    for (Notification& n : m_pending) {
        if (n.delivered || n.fireMs > nowMs) continue;
        // A reminder that could not be shown stays pending and is tried again.
        if (!Deliver(n)) continue;
        n.delivered = true;
        changed = true;
        if (m_delivered.size() >= kDeliveredKept) m_delivered.erase(m_delivered.begin());
        m_delivered.push_back(n);
    }
    if (changed) Changed();
}

std::optional<std::string> NotificationService::TakeOpenedIntent() {
    auto intent = std::move(m_openedIntent);
    m_openedIntent.reset();
    return intent;
}

}  // namespace sakanova::engine
