/*
 * Reads a text script of timed stick directions and key presses, and plays it back by time. Parse
 * checks the lines and sorts them into two lists, each in time order; Apply looks up the direction
 * for a moment, and KeysBetween gives the keys that fell due in an interval. Neither changes the
 * script, so the caller keeps the clock.
 */
#include "app/desktop/InputScript.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sakanova::desktop {

namespace {
// The key names a script may press, spelt as SDL names them.
std::string KnownKey(const std::string& name) {
    // Case does not matter: "escape" gives "Escape" and "w" gives "W". A single letter or digit is
    // accepted too; anything else, such as "F1", gives an empty string, which Parse reports as
    // unknown.
    static const char* const kNamed[] = {"Return", "Escape", "Up", "Down", "Left", "Right", "Tab", "Space"};
    auto lower = [](std::string t) {
        for (char& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t;
    };
    for (const char* k : kNamed)
        if (lower(name) == lower(k)) return k;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    return {};
}
}  // namespace

// The file is read in binary and Parse strips the carriage returns, so both kinds of line ending
// work on each platform.
bool InputScript::Load(const std::string& path, InputScript* out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read the input script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path, out, error);
}

bool InputScript::Parse(const std::string& text, const std::string& name, InputScript* out,
                        std::string* error) {
    // Filled aside and moved to out only at the end, so a script with an error leaves the caller's
    // one unchanged.
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        *error = name + ":" + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        double t = 0, dx = 0, dy = 0;
        std::string extra;
        // Tries the line as a key press on a separate stream, leaving fields at the start for the
        // direction form. In "1 0.5 0" the second word is not "key", so the line is read again
        // below.
        if (std::istringstream probe(line); probe >> t >> extra && extra == "key") {
            std::string name, more;
            probe >> name;
            if (name.empty()) return fail("expected a key name after \"key\"");
            if (probe >> more) return fail("unexpected \"" + more + "\" after the key name");
            std::string key = KnownKey(name);
            if (key.empty()) return fail("unknown key \"" + name + "\"");
            if (!std::isfinite(t) || t < 0) return fail("the time must not be negative");
            // Keys and directions are ordered separately: a key at 1 may follow a direction at 5,
            // but not a key at 2.
            if (!script.m_keys.empty() && t < script.m_keys.back().time)
                return fail("the times must not go backwards");
            script.m_keys.push_back({t, key});
            continue;
        }
        extra.clear();
        if (!(fields >> t >> dx >> dy)) return fail("expected \"time dx dy\", got \"" + line + "\"");
        if (fields >> extra) return fail("unexpected \"" + extra + "\" after \"time dx dy\"");
        if (!std::isfinite(t) || !std::isfinite(dx) || !std::isfinite(dy))
            return fail("numbers must be finite");
        if (t < 0) return fail("the time must not be negative");
        if (!script.m_steps.empty() && t < script.m_steps.back().time)
            return fail("the times must not go backwards");
        // A small tolerance, so "0.7071 0.7071" is a full diagonal push.
        if (std::hypot(dx, dy) > 1.0 + 1e-3) return fail("the direction is longer than 1");
        engine::Vec2 d(static_cast<float>(dx), static_cast<float>(dy));
        float m = glm::length(d);
        // A length within the tolerance is cut back to 1: "0.7072 0.7071" is about 1.00006 long
        // and is accepted, then scaled.
        if (m > 1.0f) d /= m;
        script.m_steps.push_back({t, d});
    }
    if (script.empty()) {
        number = 0;
        *error = name + ": the input script has no steps";
        return false;
    }
    *out = std::move(script);
    return true;
}

// The start is left out and the end included, so back-to-back intervals give each key once: one at
// 1.5 belongs to 1.0 to 1.5, not to 1.5 to 2.0. A key at 0 needs a from below 0.
std::vector<std::string> InputScript::KeysBetween(double from, double to) const {
    std::vector<std::string> out;
    for (const KeyStep& k : m_keys)
        if (k.time > from && k.time <= to) out.push_back(k.key);
    return out;
}

// Before the first step, or with the stick switched off, the stick keeps what it had. It sets the
// same fields as InputMapper::Update, so it has to run after that to take effect.
void InputScript::Apply(double seconds, engine::JoystickState& stick) const {
    if (m_steps.empty() || seconds < m_steps.front().time || !stick.enabled) return;
    const Step* current = &m_steps.front();
    for (const Step& s : m_steps) {
        // Stopping early relies on the time order Parse enforces. With steps at 0, 2 and 5, second
        // 3 uses the one at 2; the last step holds on without end, so a script lets go with a zero
        // direction.
        if (s.time > seconds) break;
        current = &s;
    }
    stick.direction = current->direction;
    stick.held = current->direction != engine::Vec2(0, 0);
}

}  // namespace sakanova::desktop
