/*
 * Runs a dish washer through the states Open, On, Washing, Off and back to Open. While it is open,
 * Update() takes plates from the carriers; StartWashing() closes it, and the closing clip's event
 * begins the timed wash. When the time is up the plates return to their pool and the opening clip
 * plays, whose event opens the washer again. Plates fill the columns in order, on points that are
 * made once and reused after later washes.
 */
#include "game/stacks/DishObjectStack.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameTime.h"
#include "game/characters/WorkerController.h"
#include "game/core/BuffManager.h"
#include "game/core/VariableManager.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/StationSound.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(DishObjectStack)

void DishObjectStack::Reflect(engine::FieldTable<DishObjectStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_dishTransforms", &DishObjectStack::m_dishTransforms);
    t.Field("m_dishCounts", &DishObjectStack::m_dishCounts);
    t.Field("m_animation", &DishObjectStack::m_animation);
    t.Field("m_audio", &DishObjectStack::m_audio);
    t.Field("m_audioStack", &DishObjectStack::m_audioStack);
    t.Field("m_audioStackStartTime", &DishObjectStack::m_audioStackStartTime);
}

// Negative heights count as 0 here, so 3, -1, 2 gives 5.
void DishObjectStack::CountColumns() {
    int sum = 0;
    for (int c : m_dishCounts) sum += std::max(c, 0);
    m_allDishCount = sum;
}

void DishObjectStack::Awake() {
    CountColumns();
    Listen();
}

// Runs in Awake and again before each clip, so an animator linked later is still heard. The
// comparison with m_listening keeps the same animator from getting a second listener, which would
// deliver its events twice.
void DishObjectStack::Listen() {
    engine::Animator* animator = m_animation.Get();
    if (!animator || m_listening.Get() == animator) return;
    m_listening = animator;
    m_listener = animator->AddEventListener([this](const std::string& name) { AnimatorReceive(name); });
}

void DishObjectStack::OnDestroy() {
    // The listener captures this, so an animator that outlives the washer must not keep it.
    if (engine::Animator* animator = m_listening.Get()) animator->RemoveEventListener(m_listener);
    m_listening = nullptr;
}

void DishObjectStack::OnEnable() {
    BuffManager* buffs = BuffManager::TryInstance();
    if (!buffs) return;
    // The current boost is applied at once, since changes made while the washer was disabled did
    // not reach it. Removing before adding keeps a single registration.
    BuffReceiver(BuffType::Boost, buffs->GetBuffAbility(BuffType::Boost));
    buffs->RemoveBuffReceiver(this);
    buffs->AddBuffReceiver(this, [this](BuffType type, float value) { BuffReceiver(type, value); });
}

void DishObjectStack::OnDisable() {
    if (BuffManager* buffs = BuffManager::TryInstance()) buffs->RemoveBuffReceiver(this);
}

void DishObjectStack::BuffReceiver(BuffType buffType, float value) {
    if (buffType != BuffType::Boost) return;
    m_speed = value;
    // The three clips read their playback speed from this parameter.
    if (engine::Animator* animator = m_animation.Get()) animator->SetFloat("Speed", value);
}

bool DishObjectStack::Max() const {
    return StackCount() >= m_allDishCount || m_dishWasherState != DishWasherState::Open;
}

int DishObjectStack::RemainCount() const {
    return Max() ? 0 : m_allDishCount - StackCount();
}

// Walks the columns from the first, taking each height off the index until the rest fits. With
// heights 3, 4, 2, plate 5 goes to column 1 at height 2. The last column has no limit, so plate 10
// lands in column 2 at height 3. With no columns the result is column 0 and the index itself as
// height.
void DishObjectStack::SlotOf(int index, int* column, int* height) const {
    int c = 0;
    int h = index;
    int columns = static_cast<int>(m_dishCounts.size());
    while (c < columns - 1 && h >= m_dishCounts[static_cast<size_t>(c)]) {
        h -= m_dishCounts[static_cast<size_t>(c)];
        ++c;
    }
    *column = c;
    *height = h;
}

void DishObjectStack::AddStack(PickupObject* item, bool direct) {
    if (!item) return;
    CountColumns();
    stackList.push_back(item);
    int n = static_cast<int>(stackList.size());
    while (static_cast<int>(transformList.size()) < n) {
        int column = 0, height = 0;
        SlotOf(static_cast<int>(transformList.size()), &column, &height);
        engine::Transform* base = column < static_cast<int>(m_dishTransforms.size())
                                      ? m_dishTransforms[static_cast<size_t>(column)].Get()
                                      : nullptr;
        if (!base) base = StackBase();
        engine::Transform* t = scene()->CreateObject("OT", base)->transform();
        t->SetLocalScale(engine::Vec3(1));
        t->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        // Set in world space, so a column rises along the world's up even when its base point is
        // tilted.
        t->SetPosition(base->position() + engine::kUp * (m_height * static_cast<float>(height)));
        transformList.push_back(t);
    }
    PutInSlot(item, transformList[static_cast<size_t>(n - 1)], direct);
}

void DishObjectStack::Play(const char* clip) {
    Listen();
    if (engine::Animator* animator = m_animation.Get()) {
        animator->Play(clip);
        return;
    }
    // A washer without its clips must not stop for good: it moves on as the clip would.
    std::string name = clip;
    if (name == "DishWasher_ON") AnimatorReceive("Washing");
    if (name == "DishWasher_OFF") AnimatorReceive("WashingOff");
}

void DishObjectStack::StartWashing() {
    if (m_dishWasherState != DishWasherState::Open) return;
    // The state must change before Play(): without an animator Play() delivers "Washing" at once,
    // and AnimatorReceive() ignores that event unless the state is already On.
    m_dishWasherState = DishWasherState::On;
    m_time = 0;
    Play("DishWasher_ON");
}

void DishObjectStack::Update() {
    float dt = engine::FrameTime::Delta();
    switch (m_dishWasherState) {
        case DishWasherState::Washing: {
            // The boost scales the elapsed time, so at speed 2 a wash lasts half of WasherTime.
            m_time += dt * m_speed;
            if (m_time <= VariableManager::instance()->WasherTime) break;
            m_dishWasherState = DishWasherState::Off;
            Play("DishWasher_OFF");
            m_time = 0;
            PickupObjectManager* pool = PickupObjectManager::instance();
            for (PickupObject* plate : stackList)
                if (plate) pool->ReturnPickupObject(plate, true);
            stackList.clear();
            break;
        }
        case DishWasherState::Open: {
            // Entries whose worker no longer exists go first, so they cannot pass for a carrier
            // still standing here.
            std::erase_if(enterHumanDictionary, [](const Entry& e) { return !e.worker.Get(); });
            if (enterHumanDictionary.empty()) break;
            CountColumns();
            // Fullness is tested before taking, so the plate that fills the last place starts the
            // wash on a later update, if a carrier is still here.
            if (StackCount() >= m_allDishCount)
                StartWashing();
            else
                TakeFromCarriers();
            break;
        }
        case DishWasherState::On:
        case DishWasherState::Off:
            break;  // the clips move it on with their events
    }
}

void DishObjectStack::OnTriggerExit(engine::TriggerBody* body) {
    ObjectStack::OnTriggerExit(body);
    std::erase_if(enterHumanDictionary, [](const Entry& e) { return !e.worker.Get(); });
    // Lets a partly filled washer start once nobody is left to add plates; StartWashing() ignores
    // the call unless the washer is open.
    if (enterHumanDictionary.empty() && StackCount() > 0) StartWashing();
}

void DishObjectStack::AnimatorReceive(const std::string& eventName) {
    // Each event counts only in the state that waits for it, so a repeated or late one changes
    // nothing.
    if (eventName == "Washing" && m_dishWasherState == DishWasherState::On) {
        m_dishWasherState = DishWasherState::Washing;
        // This clip needs no event, as the timer in Update() ends the wash.
        Play("DishWasher_Washing");
        StationSound::Play(m_audio);
    } else if (eventName == "WashingOff" && m_dishWasherState == DishWasherState::Off) {
        m_dishWasherState = DishWasherState::Open;
    }
}

void DishObjectStack::PlayDropSound() {
    StationSound::Play(m_audioStack);
}

}  // namespace sakanova
