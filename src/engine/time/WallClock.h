#pragma once
// The local date and time. Saves, offline earnings and the boost read it through this
// interface so that tests can set the date and move it forward.
#include <chrono>
#include <cstdint>

namespace sakanova::engine {

struct LocalDateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Milliseconds since 1970-01-01 00:00 in local time (time-zone offset already applied).
    virtual int64_t NowLocalMs() const = 0;

    LocalDateTime Now() const { return FromMs(NowLocalMs()); }
    static LocalDateTime FromMs(int64_t localMs);
    static int64_t ToMs(const LocalDateTime& t);
};

class SystemClock : public WallClock {
  public:
    int64_t NowLocalMs() const override;
};

// A clock that only moves when told: for tests and deterministic runs.
class FixedClock : public WallClock {
  public:
    explicit FixedClock(int64_t localMs = 1798761600000LL) : m_ms(localMs) {}  // 2027-01-01 00:00
    int64_t NowLocalMs() const override { return m_ms; }
    void Set(int64_t ms) { m_ms = ms; }
    void Set(const LocalDateTime& t) { m_ms = ToMs(t); }
    void AdvanceSeconds(double s) { m_ms += static_cast<int64_t>(s * 1000.0); }

  private:
    int64_t m_ms;
};

}  // namespace sakanova::engine
