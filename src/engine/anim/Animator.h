#pragma once
// A figure's animation controller: named parameters (int, float, bool, trigger) and the clip
// they select from the figure's timeline file, played at a speed, raising the clip's events.
//
// Each frame, after every Update (in LateUpdate, so what figures set this frame shows this
// frame), the animator
//   1. changes clip: the state trigger ("StateChange") restarts the clip of the current
//      "State" (and drops triggers left from the state it leaves); a new "State" value starts
//      its clip; a trigger the playing clip (or the whole file) listens to starts its clip; a
//      state's variant bool ("Pickup", "Eat") switching swaps to the matching clip;
//   2. plays on by frame time × `speed` × the clip's speed × its speed parameters; a clip that
//      does not loop goes on to its next clip (with the time left over) or holds its end;
//   3. sends every event the playback crossed, in order, to the IAnimationEventListener
//      components of its object and then to the added listeners. A frame long enough to span
//      several loops raises each event of the clip once.
//
// Triggers stay set until a change of clip uses them, as a station's "FishGet" set just before
// the cast ends must still reel in once the clip waits for it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

class Animator : public Component {
    SAKANOVA_COMPONENT(Animator)
  public:
    // The timeline file in content/Anim ("Human"), loaded at Awake or at the first step when
    // no timeline was given in code.
    std::string controller;
    float speed = 1.0f;

    static void Reflect(FieldTable<Animator>& t);

    // Uses this timeline: parameters it declares start at their defaults (values already set
    // under the same name and type are kept) and its first clip starts.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* GetController() const { return m_controller.get(); }

    // Setting a name the timeline does not declare adds it; setting it as another type is
    // refused (and logged once).
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    // Unknown names read as 0 / false.
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // a trigger reads as set or not
    bool HasParameter(std::string_view name) const;

    // Starts a clip directly (the washer's "DishWasher_ON"), at a fraction of its length.
    bool Play(std::string_view clip, float normalizedTime = 0);
    // The playing clip, for the renderer: its name, its progress through the current pass in
    // [0, 1] (1 when a clip that does not loop has ended), and its playback rate.
    const std::string& currentClipName() const;
    const AnimationClip* currentClip() const { return m_clip; }
    float clipTime() const { return m_time; }
    float normalizedTime() const;
    float playbackRate() const { return m_clip ? Rate(*m_clip) : 0.0f; }
    // Seconds at speed 1; 0 for an unknown clip.
    float GetClipLength(std::string_view clip) const;

    using EventHandler = std::function<void(const std::string& eventName)>;
    int AddEventListener(EventHandler handler);
    void RemoveEventListener(int id);
    void ClearEventListeners() { m_handlers.clear(); }

    // Plays on by `dt` seconds (the engine calls this each frame with the frame time).
    void Evaluate(float dt);

    void Awake() override;
    void LateUpdate() override;

  private:
    void EnsureController();
    AnimatorParameter* Param(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name) const;
    bool ConsumeTrigger(std::string_view name);
    float Rate(const AnimationClip& clip) const;
    const AnimationClip* SelectStateClip() const;
    void Enter(const AnimationClip* clip, float normalizedTime, bool fromState);
    void EnterState();
    void ChangeClip();
    void Advance(float dt, std::vector<std::string>& fired);
    void Dispatch(const std::vector<std::string>& fired);
    void Complain(const std::string& key, const std::string& message);

    std::shared_ptr<const AnimatorController> m_controller;
    std::map<std::string, AnimatorParameter, std::less<>> m_params;
    const AnimationClip* m_clip = nullptr;
    float m_time = 0;
    size_t m_cursor = 0;       // the next event of the current pass
    bool m_fromState = false;  // the clip was chosen by the state parameter
    int m_stateValue = 0;      // the state value the clip was chosen for
    struct Handler {
        int id;
        EventHandler fn;
    };
    std::vector<Handler> m_handlers;
    int m_nextHandler = 1;
    std::vector<std::string> m_complained;
    std::string m_triedName;  // the timeline name last looked up, so a missing one is not read every frame
};

}  // namespace sakanova::engine
