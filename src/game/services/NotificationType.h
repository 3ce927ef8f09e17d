#pragma once
// The six reminders, each with a channel of its own: three at noon and three in the evening
// of the next days.
#include <cstdint>

namespace sakanova {

enum class NotificationType : int32_t {
    Sakanova_Push01 = 0,
    Sakanova_Push02 = 1,
    Sakanova_Push03 = 2,
    Sakanova_Push11 = 3,
    Sakanova_Push12 = 4,
    Sakanova_Push13 = 5,
};

constexpr int kNotificationTypeCount = 6;

const char* NotificationTypeName(NotificationType type);

}  // namespace sakanova
