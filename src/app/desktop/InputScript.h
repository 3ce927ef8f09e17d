#pragma once
// A scripted stick for unattended runs (`sakanova --script FILE`): timed directions fed into
// the game instead of the mouse, keys and gamepad, so a screenshot run can walk the boss.
//
// One step per line, "time dx dy": from `time` seconds of play (counted from the moment the
// restaurant is in play) the stick points (dx, dy), x right and y up, with a length of at most
// 1; "0 0" lets go. Each step holds until the next; the last holds to the end of the run.
// Blank lines and lines starting with '#' are skipped. Before the first step the player's own
// devices steer.
//
// A line "time key NAME" presses and releases a key at `time` instead: a letter or digit, or
// Return, Escape, Up, Down, Left, Right, Tab or Space, in any case (the popups' and the HUD's keys).
#include <string>
#include <vector>

#include "engine/input/JoystickState.h"
#include "engine/math/MathTypes.h"

namespace sakanova::desktop {

class InputScript {
  public:
    struct Step {
        double time = 0;
        engine::Vec2 direction{0, 0};
    };
    struct KeyStep {
        double time = 0;
        std::string key;  // as SDL names it: "Return", "Down", "T"
    };

    // False with a one-line message naming the file and the line when it cannot be used.
    static bool Load(const std::string& path, InputScript* out, std::string* error);
    static bool Parse(const std::string& text, const std::string& name, InputScript* out, std::string* error);

    // Sets the stick for `seconds` into play; leaves it alone before the first step, and while
    // the game has the stick switched off.
    void Apply(double seconds, engine::JoystickState& stick) const;
    // The keys pressed after `from` seconds and up to `to`, in order.
    std::vector<std::string> KeysBetween(double from, double to) const;
    const std::vector<Step>& steps() const { return m_steps; }
    const std::vector<KeyStep>& keys() const { return m_keys; }
    bool empty() const { return m_steps.empty() && m_keys.empty(); }

  private:
    std::vector<Step> m_steps;
    std::vector<KeyStep> m_keys;
};

}  // namespace sakanova::desktop
