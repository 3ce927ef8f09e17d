/*
 * Plays one clip at a time from a shared controller, choosing it by named parameters and reporting
 * the events it passes. Each Evaluate loads the controller if needed, lets ChangeClip make at most
 * one switch, moves time on in Advance, then hands the collected events to Dispatch. The current
 * clip points into the controller, so replacing the controller resets the clip, its time and the
 * event cursor. The cursor is the index of the next event not yet fired, and Enter and Advance
 * must keep it in step with the time.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/IAnimationEventListener.h"
#include "engine/log/Log.h"
#include "engine/resources/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(Animator)

namespace {
// Has static storage because currentClipName returns a reference to it when nothing plays.
const std::string kNoClip;
}

void Animator::Reflect(FieldTable<Animator>& t) {
    t.Field("controller", &Animator::controller);
    t.Field("speed", &Animator::speed);
}

// Evaluate runs every frame, so each key is logged once per animator to keep a lasting problem
// from flooding the log.
void Animator::Complain(const std::string& key, const std::string& message) {
    if (std::find(m_complained.begin(), m_complained.end(), key) != m_complained.end()) return;
    m_complained.push_back(key);
    Log::Write("Animator " + (gameObject() ? gameObject()->name() : std::string("?")) + ": " + message);
}

void Animator::Awake() {
    EnsureController();
}

void Animator::EnsureController() {
    // A name that failed to load is not tried again until `controller` changes; once a controller
    // is set, a new name here has no effect.
    if (m_controller || controller.empty() || controller == m_triedName) return;
    m_triedName = controller;
    Engine* e = Engine::Current();
    std::string dir = e ? e->config().contentDir : std::string();
    if (dir.empty()) dir = Paths::FindContentDir("/proc/self/exe");
    std::string error;
    auto c = ClipLibrary::Shared(dir).Load(controller, &error);
    if (!c) {
        Complain("load", "no clip timeline: " + error);
        return;
    }
    SetController(std::move(c));
}

// Runs after the frame's updates and timed routines, so parameters they set take effect in the
// same frame. It uses scaled time, so a timeScale of 0 holds the clip still.
void Animator::LateUpdate() {
    Engine* e = Engine::Current();
    Evaluate(e ? e->time().deltaTime : 0.0f);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    m_controller = std::move(c);
    m_clip = nullptr;
    m_time = 0;
    m_cursor = 0;
    if (!m_controller) return;
    for (const AnimatorParameter& p : m_controller->parameters) {
        auto it = m_params.find(p.name);
        // Values set before the controller loaded survive if the type agrees; otherwise the
        // controller's own declaration and default replace them.
        if (it != m_params.end() && it->second.type == p.type) continue;
        m_params.insert_or_assign(p.name, p);
    }
    m_stateValue = m_controller->stateParameter.empty() ? 0 : GetInteger(m_controller->stateParameter);
    if (!m_controller->states.empty()) EnterState();
    // Falls back from the state's clip to the entry clip, then to the first clip in the container,
    // so `clips` must not be empty.
    if (!m_clip) Enter(m_controller->FindClip(m_controller->entry), 0, false);
    if (!m_clip) Enter(&m_controller->clips.begin()->second, 0, false);
}

// Parameters -----------------------------------------------------------------------------

const AnimatorParameter* Animator::Find(std::string_view name) const {
    auto it = m_params.find(name);
    return it == m_params.end() ? nullptr : &it->second;
}

// Setters create a missing parameter, so the game may set one before the controller is loaded. A
// name already used with another type gives null, and the setter leaves the old value alone.
AnimatorParameter* Animator::Param(std::string_view name, AnimatorParameterType type) {
    auto it = m_params.find(name);
    if (it == m_params.end()) {
        AnimatorParameter p;
        p.name = std::string(name);
        p.type = type;
        it = m_params.emplace(p.name, p).first;
    }
    if (it->second.type != type) {
        Complain("type:" + it->first, "\"" + it->first + "\" is " +
                                          AnimatorParameter::WithArticle(it->second.type) +
                                          " parameter, not " + AnimatorParameter::WithArticle(type));
        return nullptr;
    }
    return &it->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (AnimatorParameter* p = Param(name, AnimatorParameterType::Int)) p->intValue = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    // NaN or infinity would spread into the playback rate, so the last good value stays.
    if (!std::isfinite(value)) return;
    if (AnimatorParameter* p = Param(name, AnimatorParameterType::Float)) p->floatValue = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (AnimatorParameter* p = Param(name, AnimatorParameterType::Bool)) p->boolValue = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Param(name, AnimatorParameterType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Param(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

// Getters neither create nor complain: a missing or differently typed parameter reads as 0.
int Animator::GetInteger(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Int ? p->intValue : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && p->type == AnimatorParameterType::Float ? p->floatValue : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(name);
    return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) &&
           p->boolValue;
}
bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

// Reads and clears in one go, so setting a trigger once causes one switch; GetBool looks at it
// without using it up.
bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = m_params.find(name);
    if (it == m_params.end() || it->second.type != AnimatorParameterType::Trigger || !it->second.boolValue)
        return false;
    it->second.boolValue = false;
    return true;
}

// Playback --------------------------------------------------------------------------------

const std::string& Animator::currentClipName() const {
    return m_clip ? m_clip->name : kNoClip;
}

float Animator::normalizedTime() const {
    return m_clip ? std::clamp(m_time / m_clip->length, 0.0f, 1.0f) : 0.0f;
}

float Animator::GetClipLength(std::string_view clip) const {
    const AnimationClip* c = m_controller ? m_controller->FindClip(clip) : nullptr;
    return c ? c->length : 0.0f;
}

// Multiplies all factors: speed 2, clip speed 1.5 and a parameter of 0.5 give 1.5. A speed
// parameter that was never set or declared reads 0 and freezes the clip. Negative or non-finite
// results also become 0, so clips never run backwards.
float Animator::Rate(const AnimationClip& clip) const {
    float r = speed * clip.speed;
    for (const std::string& p : clip.speedParameters) r *= GetFloat(p);
    return std::isfinite(r) && r > 0 ? r : 0.0f;
}

bool Animator::Play(std::string_view clip, float normalizedTime) {
    EnsureController();
    const AnimationClip* c = m_controller ? m_controller->FindClip(clip) : nullptr;
    if (!c) {
        Complain("play:" + std::string(clip), "no clip called '" + std::string(clip) + "' to play");
        return false;
    }
    // Passing false marks the clip as not chosen by the state, so variant flags do not pull it
    // away; triggers and state changes still can.
    Enter(c, normalizedTime, false);
    return true;
}

void Animator::Enter(const AnimationClip* clip, float normalizedTime, bool fromState) {
    if (!clip) return;
    m_clip = clip;
    m_fromState = fromState;
    m_time = std::clamp(std::isfinite(normalizedTime) ? normalizedTime : 0.0f, 0.0f, 1.0f) * clip->length;
    // The end of a loop is the same point as its start.
    if (clip->loop && m_time >= clip->length) m_time = 0;
    // Events at the very start fire on the first step.
    m_cursor =
        static_cast<size_t>(std::lower_bound(clip->events.begin(), clip->events.end(), m_time,
                                             [](const AnimationEvent& e, float t) { return e.time < t; }) -
                            clip->events.begin());
}

const AnimationClip* Animator::SelectStateClip() const {
    const AnimatorState* s = m_controller->FindState(GetInteger(m_controller->stateParameter));
    if (!s) return nullptr;
    // The first variant whose flag is set wins, so their order is their priority.
    for (const AnimatorStateVariant& v : s->variants)
        if (GetBool(v.when)) return m_controller->FindClip(v.clip);
    return m_controller->FindClip(s->clip);
}

void Animator::EnterState() {
    // Stored before the lookup, so a state without a clip is not entered again every frame.
    m_stateValue = GetInteger(m_controller->stateParameter);
    const AnimationClip* clip = SelectStateClip();
    if (!clip) {
        Complain("state:" + std::to_string(m_stateValue),
                 "no clip for " + m_controller->stateParameter + " " + std::to_string(m_stateValue) + " in " +
                     m_controller->name + "; the current clip plays on");
        m_fromState = false;
        return;
    }
    Enter(clip, 0, true);
}

void Animator::ChangeClip() {
    const AnimatorController& c = *m_controller;
    // Checked first, and it restarts the state even if its number is unchanged. A changed number
    // comes next, then the clip's own triggers, the controller's triggers and last the variants.
    if (!c.stateTrigger.empty() && ConsumeTrigger(c.stateTrigger)) {
        // A new state: what was asked of the state being left no longer applies.
        for (auto& [name, p] : m_params)
            if (p.type == AnimatorParameterType::Trigger) p.boolValue = false;
        EnterState();
        return;
    }
    if (!c.stateParameter.empty() && !c.states.empty() && GetInteger(c.stateParameter) != m_stateValue) {
        EnterState();
        return;
    }
    for (const auto& [trigger, target] : m_clip->triggers)
        if (ConsumeTrigger(trigger)) {
            // The trigger is used up even if the target is unknown; Enter then ignores the null
            // and the current clip plays on.
            Enter(c.FindClip(target), 0, false);
            return;
        }
    for (const auto& [trigger, target] : c.triggers)
        if (ConsumeTrigger(trigger)) {
            Enter(c.FindClip(target), 0, false);
            return;
        }
    // Follows variant flags that change during a state. Comparing with the current clip keeps it
    // from restarting each frame.
    if (m_fromState) {
        const AnimationClip* want = SelectStateClip();
        if (want && want != m_clip) Enter(want, 0, true);
    }
}

// Only collects event names and calls no listener, so nothing can switch clips halfway through the
// walk.
void Animator::Advance(float dt, std::vector<std::string>& fired) {
    std::vector<const AnimationClip*> chained{m_clip};  // clips played this step, against cycles
    float left = dt;                                    // seconds of the frame not yet played
    for (;;) {
        const AnimationClip& clip = *m_clip;
        const std::vector<AnimationEvent>& ev = clip.events;
        const size_t n = ev.size();
        float rate = Rate(clip);
        float step = left * rate;
        auto fireUpTo = [&](float t) {
            while (m_cursor < n && ev[m_cursor].time <= t) fired.push_back(ev[m_cursor++].name);
        };
        if (clip.loop) {
            if (step >= clip.length) {
                // A whole loop or more: every event once, in order from where the clip was.
                for (size_t i = m_cursor; i < n; ++i) fired.push_back(ev[i].name);
                for (size_t i = 0; i < m_cursor && i < n; ++i) fired.push_back(ev[i].name);
                // From 0.3 in a 1 s clip, a step of 2.5 ends at 0.8. The search then goes past
                // events at exactly that time, since they have already fired.
                m_time = std::fmod(m_time + step, clip.length);
                m_cursor = static_cast<size_t>(
                    std::upper_bound(ev.begin(), ev.end(), m_time,
                                     [](float t, const AnimationEvent& e) { return t < e.time; }) -
                    ev.begin());
                return;
            }
            float t = m_time + step;
            if (t < clip.length) {
                fireUpTo(t);
                m_time = t;
                return;
            }
            // Wraps once: from 1.5 in a 2 s clip, a step of 0.75 fires the events up to 2, then
            // those up to 0.25, and stops there.
            fireUpTo(clip.length);
            t -= clip.length;
            m_cursor = 0;
            fireUpTo(t);
            m_time = t;
            return;
        }
        float t = m_time + step;
        // Either the end is not reached yet, or the clip has ended with no follower and holds its
        // last frame.
        if (t < clip.length || (m_time >= clip.length && clip.next.empty())) {
            fireUpTo(std::min(t, clip.length));
            m_time = std::min(t, clip.length);
            return;
        }
        // Frame seconds spent reaching the end; the rest goes to the next clip at its own rate. At
        // 0.8 of a 1 s clip with rate 2 and 0.25 s left, 0.1 is used and 0.15 passed on.
        float used = rate > 0 ? (clip.length - m_time) / rate : left;
        fireUpTo(clip.length);
        m_time = clip.length;
        const AnimationClip* next = clip.next.empty() ? nullptr : m_controller->FindClip(clip.next);
        // Clips that lead back to each other could circle here without end, so a clip already
        // played in this step ends it.
        if (!next || std::find(chained.begin(), chained.end(), next) != chained.end()) return;
        chained.push_back(next);
        Enter(next, 0, false);
        left = std::max(0.0f, left - used);
    }
}

void Animator::Dispatch(const std::vector<std::string>& fired) {
    if (fired.empty()) return;
    for (const std::string& name : fired) {
        if (GameObject* g = gameObject()) {
            // Listeners added by a listener hear the next event, not this one.
            std::vector<Component*> components;
            for (const auto& c : g->components()) components.push_back(c.get());
            for (Component* c : components)
                if (auto* l = dynamic_cast<IAnimationEventListener*>(c); l && c->enabled() && !c->destroyed())
                    l->OnAnimationEvent(name);
        }
        // A copy, because a handler may add or remove handlers; the id check skips those removed
        // by an earlier one.
        std::vector<Handler> handlers = m_handlers;
        for (const Handler& h : handlers) {
            bool stillThere = std::any_of(m_handlers.begin(), m_handlers.end(),
                                          [&](const Handler& x) { return x.id == h.id; });
            if (stillThere) h.fn(name);
        }
    }
}

int Animator::AddEventListener(EventHandler handler) {
    if (!handler) return 0;
    m_handlers.push_back({m_nextHandler, std::move(handler)});
    return m_nextHandler++;
}

void Animator::RemoveEventListener(int id) {
    std::erase_if(m_handlers, [id](const Handler& h) { return h.id == id; });
}

void Animator::Evaluate(float dt) {
    EnsureController();
    if (!m_controller || !m_clip) return;
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // Switching before advancing gives the new clip the whole frame. Even with a delta of 0,
    // triggers act and events at the clip's start fire.
    ChangeClip();
    std::vector<std::string> fired;
    Advance(dt, fired);
    Dispatch(fired);
}

}  // namespace sakanova::engine
