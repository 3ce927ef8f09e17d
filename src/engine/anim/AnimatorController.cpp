/*
 * Turns a clip timeline's JSON into a checked AnimatorController and answers lookups for its
 * clips, states and parameters. Parse reads the text and hands the JSON to FromJson, which has
 * Build fill a fresh controller section by section. The small readers (String, Number, Object and
 * the like) check one value each and throw a Fault naming its place. FromJson turns that Fault
 * into a line of text, so reading ends at the first fault and callers get a complete controller or
 * nullptr. The order inside Build matters: parameters come before the clips that use them, and
 * clips before the states, triggers and entry that name them.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

namespace sakanova::engine {

namespace {

using Json = nlohmann::json;

// A fault in the file; caught in FromJson, never leaves this file.
struct Fault {
    // `where` is a path such as clips.Walk.events[2].time; it is empty for the root of the file,
    // and FromJson then leaves the place out of its message.
    std::string where, what;
};

// Being noreturn lets ParseType end in this call without a return value.
[[noreturn]] void Throw(const std::string& where, const std::string& what) {
    throw Fault{where, what};
}

// Refuses misspelt keys, which would otherwise go unnoticed and leave a default in force. `j` must
// have passed Object first: key() on the iterator of anything else throws a library exception, not
// a Fault.
void OnlyKeys(const Json& j, const std::string& where, std::initializer_list<const char*> known) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        std::string list;
        for (const char* k : known) {
            ok |= it.key() == k;
            list += std::string(list.empty() ? "" : ", ") + k;
        }
        if (!ok)
            Throw(where.empty() ? it.key() : where + "." + it.key(), "unknown key (known: " + list + ")");
    }
}

// An absent key gives nullptr, which is how optional fields keep their defaults. A key that is
// present with the value null is still found, so it goes on to the caller's type check and is
// refused there.
const Json* Member(const Json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

std::string String(const Json& j, const std::string& where) {
    if (!j.is_string()) Throw(where, "expected a text, got " + std::string(j.type_name()));
    return j.get<std::string>();
}

// Whole numbers are accepted too, so 2 and 2.0 read alike.
float Number(const Json& j, const std::string& where) {
    if (!j.is_number()) Throw(where, "expected a number, got " + std::string(j.type_name()));
    double v = j.get<double>();
    if (!std::isfinite(v)) Throw(where, "expected a finite number");
    return static_cast<float>(v);
}

bool Bool(const Json& j, const std::string& where) {
    if (!j.is_boolean()) Throw(where, "expected true or false, got " + std::string(j.type_name()));
    return j.get<bool>();
}

// The test looks at how the JSON library stored the number, so 2.0 is refused although its value
// is whole. Reading into a long long first lets 3000000000 be reported as out of range instead of
// being changed by the cast.
int Integer(const Json& j, const std::string& where) {
    if (!j.is_number_integer()) Throw(where, "expected a whole number, got " + std::string(j.dump()));
    long long v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) Throw(where, "out of range");
    return static_cast<int>(v);
}

// Hands back the same reference, so a caller can check a value and iterate over it in one
// expression without a copy.
const Json& Object(const Json& j, const std::string& where) {
    if (!j.is_object()) Throw(where, "expected an object, got " + std::string(j.type_name()));
    return j;
}

const Json& Array(const Json& j, const std::string& where) {
    if (!j.is_array()) Throw(where, "expected an array, got " + std::string(j.type_name()));
    return j;
}

AnimatorParameterType ParseType(const std::string& s, const std::string& where) {
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    Throw(where, "unknown parameter type '" + s + "' (int, float, bool or trigger)");
}

// Throws at the first fault and leaves `c` half filled, so a caller must drop `c` when this
// throws, as FromJson does.
void Build(const Json& root, AnimatorController& c) {
    Object(root, "");
    OnlyKeys(root, "",
             {"parameters", "stateParameter", "stateTrigger", "entry", "states", "clips", "triggers"});

    // The JSON object holds its keys sorted, so parameters are stored in name order, not file
    // order. The same holds for both trigger lists below.
    if (const Json* params = Member(root, "parameters")) {
        for (auto it = Object(*params, "parameters").begin(); it != params->end(); ++it) {
            std::string where = "parameters." + it.key();
            const Json& p = Object(it.value(), where);
            OnlyKeys(p, where, {"type", "default"});
            const Json* type = Member(p, "type");
            if (!type) Throw(where, "needs a \"type\"");
            AnimatorParameter out;
            out.name = it.key();
            out.type = ParseType(String(*type, where + ".type"), where + ".type");
            // Only the field that matches the type is written; the others keep their zero or
            // false.
            if (const Json* d = Member(p, "default")) {
                switch (out.type) {
                    case AnimatorParameterType::Int:
                        out.intValue = Integer(*d, where + ".default");
                        break;
                    case AnimatorParameterType::Float:
                        out.floatValue = Number(*d, where + ".default");
                        break;
                    case AnimatorParameterType::Bool:
                        out.boolValue = Bool(*d, where + ".default");
                        break;
                    case AnimatorParameterType::Trigger:
                        Throw(where + ".default", "a trigger starts unset and takes no default");
                }
            }
            c.parameters.push_back(std::move(out));
        }
    }
    // Checks a reference to a parameter, so it may be used only once the loop above has filled the
    // list. If "Rate" is declared an int but listed as a speed parameter, the message reads:
    // 'Rate' is an int parameter, a float is needed here.
    auto needParameter = [&](const std::string& name, AnimatorParameterType type, const std::string& where) {
        const AnimatorParameter* p = c.FindParameter(name);
        if (!p)
            Throw(where, "'" + name + "' is not a parameter; declare it under \"parameters\" as " +
                             AnimatorParameter::WithArticle(type));
        if (p->type != type)
            Throw(where, "'" + name + "' is " + AnimatorParameter::WithArticle(p->type) + " parameter, " +
                             AnimatorParameter::WithArticle(type) + " is needed here");
    };

    const Json* clips = Member(root, "clips");
    if (!clips || !clips->is_object() || clips->empty()) Throw("clips", "needs at least one clip");
    for (auto it = clips->begin(); it != clips->end(); ++it) {
        std::string where = "clips." + it.key();
        const Json& j = Object(it.value(), where);
        OnlyKeys(j, where, {"length", "loop", "speed", "speedParameters", "events", "next", "triggers"});
        AnimationClip clip;
        clip.name = it.key();
        const Json* length = Member(j, "length");
        if (!length) Throw(where, "needs a \"length\" in seconds");
        clip.length = Number(*length, where + ".length");
        // The test runs on the float, so a length too small for one, such as 1e-60, has already
        // become 0 and is refused here as well.
        if (!(clip.length > 0)) Throw(where + ".length", "must be above 0");
        if (const Json* v = Member(j, "loop")) clip.loop = Bool(*v, where + ".loop");
        if (const Json* v = Member(j, "speed")) clip.speed = Number(*v, where + ".speed");
        // A speed of 0 passes; only negative speeds are refused.
        if (clip.speed < 0) Throw(where + ".speed", "must not be negative");
        if (const Json* v = Member(j, "speedParameters")) {
            // Array stands in the loop condition so that the type is checked before the first
            // index; an object also has a size() and would otherwise get as far as (*v)[i].
            for (size_t i = 0; i < Array(*v, where + ".speedParameters").size(); ++i) {
                std::string w = where + ".speedParameters[" + std::to_string(i) + "]";
                clip.speedParameters.push_back(String((*v)[i], w));
                needParameter(clip.speedParameters.back(), AnimatorParameterType::Float, w);
            }
        }
        if (const Json* v = Member(j, "events")) {
            for (size_t i = 0; i < Array(*v, where + ".events").size(); ++i) {
                std::string w = where + ".events[" + std::to_string(i) + "]";
                const Json& e = Object((*v)[i], w);
                OnlyKeys(e, w, {"time", "name"});
                const Json* t = Member(e, "time");
                const Json* n = Member(e, "name");
                if (!t || !n) Throw(w, "an event needs a \"time\" and a \"name\"");
                AnimationEvent ev{Number(*t, w + ".time"), String(*n, w + ".name")};
                if (ev.name.empty()) Throw(w + ".name", "must not be empty");
                // Both ends count as inside: in a clip of 1.5 s, events at 0 and 1.5 pass and one
                // at 1.6 is refused.
                if (ev.time < 0 || ev.time > clip.length)
                    Throw(w + ".time", "must lie within the clip (0 to " + Json(clip.length).dump() + " s)");
                clip.events.push_back(std::move(ev));
            }
            // The animator tracks its next event with a single index, which needs them in time
            // order. The sort is stable so that events at the same time keep their file order: 0.8
            // A, 0.2 B, 0.2 C becomes B, C, A.
            std::stable_sort(
                clip.events.begin(), clip.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
        // Needs `loop` to have been read already. Whether the named clip exists is checked only
        // after all clips are in.
        if (const Json* v = Member(j, "next")) {
            clip.next = String(*v, where + ".next");
            if (clip.loop)
                Throw(where + ".next", "a looping clip never ends; set \"loop\": false to go on to another");
        }
        if (const Json* v = Member(j, "triggers")) {
            for (auto t = Object(*v, where + ".triggers").begin(); t != v->end(); ++t) {
                std::string w = where + ".triggers." + t.key();
                needParameter(t.key(), AnimatorParameterType::Trigger, w);
                clip.triggers.emplace_back(t.key(), String(t.value(), w));
            }
        }
        // The pair builds its key before its value, so the name is copied before the move empties
        // the clip.
        c.clips.emplace(clip.name, std::move(clip));
    }
    auto needClip = [&](const std::string& name, const std::string& where) {
        if (!c.FindClip(name)) Throw(where, "no clip called '" + name + "'");
    };
    // A second pass, because a clip may name one that is read after it: "Cast" can go on to "Reel"
    // although "Reel" was not yet in the map when "Cast" was read. An empty `next` means that no
    // clip follows.
    for (const auto& [name, clip] : c.clips) {
        if (!clip.next.empty()) needClip(clip.next, "clips." + name + ".next");
        for (const auto& [trigger, target] : clip.triggers)
            needClip(target, "clips." + name + ".triggers." + trigger);
    }

    if (const Json* v = Member(root, "stateParameter")) {
        c.stateParameter = String(*v, "stateParameter");
        needParameter(c.stateParameter, AnimatorParameterType::Int, "stateParameter");
    }
    if (const Json* v = Member(root, "stateTrigger")) {
        c.stateTrigger = String(*v, "stateTrigger");
        needParameter(c.stateTrigger, AnimatorParameterType::Trigger, "stateTrigger");
    }
    if (const Json* v = Member(root, "states")) {
        if (c.stateParameter.empty()) Throw("states", "needs a \"stateParameter\" to choose between them");
        std::set<int> seen;
        for (size_t i = 0; i < Array(*v, "states").size(); ++i) {
            std::string where = "states[" + std::to_string(i) + "]";
            const Json& s = Object((*v)[i], where);
            OnlyKeys(s, where, {"value", "clip", "variants"});
            const Json* value = Member(s, "value");
            const Json* clip = Member(s, "clip");
            if (!value || !clip) Throw(where, "a state needs a \"value\" and a \"clip\"");
            AnimatorState state;
            state.value = Integer(*value, where + ".value");
            // FindState returns the first match, so a second state with the same value could never
            // be reached.
            if (!seen.insert(state.value).second)
                Throw(where + ".value", "state " + value->dump() + " is listed twice");
            state.clip = String(*clip, where + ".clip");
            needClip(state.clip, where + ".clip");
            if (const Json* vs = Member(s, "variants")) {
                for (size_t k = 0; k < Array(*vs, where + ".variants").size(); ++k) {
                    std::string w = where + ".variants[" + std::to_string(k) + "]";
                    const Json& vj = Object((*vs)[k], w);
                    OnlyKeys(vj, w, {"when", "clip"});
                    const Json* when = Member(vj, "when");
                    const Json* vc = Member(vj, "clip");
                    if (!when || !vc) Throw(w, "a variant needs a \"when\" and a \"clip\"");
                    AnimatorStateVariant var{String(*when, w + ".when"), String(*vc, w + ".clip")};
                    needParameter(var.when, AnimatorParameterType::Bool, w + ".when");
                    needClip(var.clip, w + ".clip");
                    // File order is kept here because it is the variants' priority.
                    state.variants.push_back(std::move(var));
                }
            }
            c.states.push_back(std::move(state));
        }
    }
    if (const Json* v = Member(root, "triggers")) {
        for (auto t = Object(*v, "triggers").begin(); t != v->end(); ++t) {
            std::string w = "triggers." + t.key();
            needParameter(t.key(), AnimatorParameterType::Trigger, w);
            c.triggers.emplace_back(t.key(), String(t.value(), w));
            needClip(c.triggers.back().second, w);
        }
    }
    // Comes last because it depends on the states: a file that has some may leave "entry" out, and
    // `entry` then stays empty; a file without states must name one.
    if (const Json* v = Member(root, "entry")) {
        c.entry = String(*v, "entry");
        needClip(c.entry, "entry");
    } else if (c.states.empty()) {
        Throw("entry", "needs an \"entry\" clip (or \"states\" to choose one)");
    }
}

}  // namespace

// The map's std::less<> lets find take the string_view without building a std::string. The result
// points into the controller, so whoever keeps it must keep the controller alive too.
const AnimationClip* AnimatorController::FindClip(std::string_view clip) const {
    auto it = clips.find(clip);
    return it == clips.end() ? nullptr : &it->second;
}

const AnimatorState* AnimatorController::FindState(int value) const {
    for (const AnimatorState& s : states)
        if (s.value == value) return &s;
    return nullptr;
}

// Build already calls this while reading. The pointer is into a vector, so it would dangle if
// parameters were added while it is held.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// `error` may be null and is left untouched on success.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& fileName,
                                                                    std::string* error) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        size_t line = 1, column = 1;
        for (size_t i = 0; i + 1 < e.byte && i < text.size(); ++i) {
            column = text[i] == '\n' ? 1 : column + 1;
            line += text[i] == '\n' ? 1 : 0;
        }
        if (error)
            *error = fileName + ": JSON syntax error at line " + std::to_string(line) + ", column " +
                     std::to_string(column);
        return nullptr;
    } catch (const Json::exception& e) {
        // A number too large for a double, and the like.
        if (error) *error = fileName + ": not readable JSON: " + e.what();
        return nullptr;
    }
    return FromJson(j, fileName, error);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json,
                                                                       const std::string& fileName,
                                                                       std::string* error) {
    // Mutable only while Build fills it; it is returned as a pointer to const, so several
    // animators can share one timeline.
    auto c = std::make_shared<AnimatorController>();
    c->name = fileName;
    try {
        Build(json, *c);
    } catch (const Fault& f) {
        // Gives, for example, "Anim/Human.json: clips.Walk.length: must be above 0".
        if (error) *error = fileName + ": " + (f.where.empty() ? "" : f.where + ": ") + f.what;
        return nullptr;
    }
    return c;
}

}  // namespace sakanova::engine
