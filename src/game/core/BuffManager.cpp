/*
 * Keeps a boost in two records that must agree: a countdown in m_buffTimeDictionary, and a running
 * flag with a start moment in the save. RequestBoost starts a boost, Load restores one and Update
 * counts it down; their changes pass through Begin or End, which update the records and the
 * interface and finish with Raise. The speed factor is read from the saved flag, not from the
 * countdown, so the flag has to change before Raise tells the listeners.
 */
#include "game/core/BuffManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UIManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(BuffManager)

void BuffManager::Load(std::function<void()> complete) {
    if (SavedBoost()) {
        float boostTime = VariableManager::instance()->BoostTime;
        double remain = std::trunc(static_cast<double>(boostTime) - SecondsSinceSavedStart());
        // Whole seconds are kept, so a rest below one second counts as over: with a BoostTime of
        // 60 and 59.5 seconds gone, 0.5 becomes 0 and the boost ends.
        if (remain <= 0) {
            // The flag in the save is still set at this point; going through End clears it,
            // switches the display off and tells the listeners.
            ActiveBuff(BuffType::Boost, false, -1);
        } else {
            if (remain > boostTime) {
                // The wall clock was set back past the boost's start: a boost never runs longer
                // than BoostTime, and the start is moved to now so later restarts agree.
                engine::Log::Write("BuffManager : boost start lies in the future, restored at " +
                                   std::to_string(static_cast<int>(boostTime)) + " s");
                remain = boostTime;
                SaveStartNow();
            }
            // Restoring leaves the saved start alone, so the next restart again measures from the
            // same moment and not from this launch.
            Begin(BuffType::Boost, static_cast<float>(remain), true);
        }
    }
    complete();
}

void BuffManager::RequestBoost(std::function<void(bool started)> done) {
    if (SavedBoost() || m_boostVideoPending) {
        if (done) done(false);
        return;
    }
    UserDataManager* user = UserDataManager::instance();
    if (user->FirstBoost()) {
        ActiveBuff(BuffType::Boost, true, VariableManager::instance()->BoostTime);
        user->SetFirstBoost(false);
        ++PlayStats::Current().boostsTaken;
        if (done) done(true);
        return;
    }
    // Set before the video is asked for, because the answer may arrive before ShowReward returns
    // and has to find the flag set in order to clear it.
    m_boostVideoPending = true;
    engine::ObjectRef<BuffManager> self(this);
    AdsManager::instance()->ShowReward(RewardVideo::Boost, [self, done](bool rewarded) {
        // The manager may be gone when the video ends. Then no boost starts, and done, if given,
        // still hears false.
        BuffManager* buffs = self.Get();
        // Cleared whether or not the reward was earned, so an abandoned video does not block the
        // next request.
        if (buffs) buffs->m_boostVideoPending = false;
        bool started = rewarded && buffs;
        if (started) {
            buffs->ActiveBuff(BuffType::Boost, true, VariableManager::instance()->BoostTime);
            ++PlayStats::Current().boostsTaken;
        }
        if (done) done(started);
    });
}

void BuffManager::ActiveBuff(BuffType type, bool active, float time) {
    if (active)
        Begin(type, time, false);
    else
        End(type);
}

void BuffManager::Begin(BuffType type, float time, bool restoring) {
    // Assignment, not addition: starting a buff that already runs sets its remaining time to the
    // new value.
    m_buffTimeDictionary[type] = time;
    ShowBuffState(type, true);
    ShowBuffTime(type, time);
    if (type == BuffType::Boost) {
        if (!restoring) {
            // Raise at the end calls GetBuffAbility, which looks at this saved flag. Set any
            // later, the listeners would be told a factor of 1 at the start of a boost.
            SetSavedBoost(true);
            SaveStartNow();
        }
        ShowBoostEffect(true);
    }
    Raise(type);
}

void BuffManager::End(BuffType type) {
    m_buffTimeDictionary.erase(type);
    ShowBuffState(type, false);
    if (type == BuffType::Boost) {
        SetSavedBoost(false);
        ShowBoostEffect(false);
    }
    Raise(type);
}

float BuffManager::GetBuffAbility(BuffType type) const {
    if (type == BuffType::Boost && SavedBoost()) return VariableManager::instance()->BoostEffect;
    return 1.0f;
}

float BuffManager::RemainTime(BuffType type) const {
    auto it = m_buffTimeDictionary.find(type);
    return it == m_buffTimeDictionary.end() ? 0.0f : it->second;
}

void BuffManager::Update() {
    // The saved flag gates the countdown. If it is set but no countdown entry exists, the code
    // falls through to the last line and ends the boost, so the flag cannot stay on without a
    // timer.
    if (!SavedBoost()) return;
    auto it = m_buffTimeDictionary.find(BuffType::Boost);
    if (it != m_buffTimeDictionary.end()) {
        it->second -= engine::FrameTime::Delta();
        if (it->second >= 0) {
            ShowBuffTime(BuffType::Boost, it->second);
            return;
        }
    }
    ActiveBuff(BuffType::Boost, false, -1);
}

void BuffManager::AddBuffReceiver(const void* owner, Receiver receiver) {
    if (!receiver) return;
    // The serial tells one subscription from another of the same owner. An owner that removes
    // itself and subscribes again during Raise gets a new serial, so its old receiver is not
    // called and the new one waits for the next change.
    m_receivers.push_back({m_nextSerial++, owner, std::move(receiver)});
}

void BuffManager::RemoveBuffReceiver(const void* owner) {
    std::erase_if(m_receivers, [owner](const Listener& l) { return l.owner == owner; });
}

void BuffManager::Clear() {
    m_receivers.clear();
    if (NPCGenerateManager* generator = NPCGenerateManager::TryInstance()) generator->AddBuffReceiver();
}

void BuffManager::Raise(BuffType type) {
    float value = GetBuffAbility(type);
    // Against a copy: a listener may subscribe or unsubscribe while being told; one removed
    // meanwhile is not told.
    std::vector<Listener> listeners = m_receivers;
    for (const Listener& l : listeners) {
        bool still = std::any_of(m_receivers.begin(), m_receivers.end(),
                                 [&](const Listener& r) { return r.serial == l.serial; });
        if (still) l.receiver(type, value);
    }
}

// ---- the in-game interface ----
namespace {
// Null while no interface manager or in-game interface exists; the Show methods then just keep
// their values for the getters.
UIInGame* Hud() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->GetUI<UIInGame>() : nullptr;
}
}  // namespace

void BuffManager::ShowBuffState(BuffType type, bool active) {
    if (type == BuffType::Boost) m_stateShown = active;
    if (UIInGame* hud = Hud()) hud->SetStateBuff(type, active);
}
void BuffManager::ShowBuffTime(BuffType type, float time) {
    if (type == BuffType::Boost) m_timeShown = time;
    if (UIInGame* hud = Hud()) hud->SetBuffTime(type, time);
}
void BuffManager::ShowBoostEffect(bool on) {
    m_effectShown = on;
    if (UIInGame* hud = Hud()) hud->SetBoostEffect(on);
}

// ---- the save ----
bool BuffManager::SavedBoost() const {
    UserDataManager* user = UserDataManager::TryInstance();
    return user && user->Boost();
}

void BuffManager::SetSavedBoost(bool running) {
    if (UserDataManager* user = UserDataManager::instance()) user->SetBoost(running);
}

double BuffManager::SecondsSinceSavedStart() const {
    UserDataManager* user = UserDataManager::instance();
    engine::Engine* e = engine::Engine::Current();
    // Zero seconds gone makes Load restore the boost at its full BoostTime.
    if (!user || !e) return 0;
    int64_t start = engine::WallClock::ToMs(user->BoostStartTime().GetDateTime(false, e->clock()));
    int64_t now = e->clock().NowLocalMs();
    // A clock set back must not hand the boost back the time it has run: the last moment the
    // restaurant was seen (stored at every pause) is the earliest "now" can be.
    GameManager* gm = GameManager::TryInstance();
    if (const StageData* r = gm ? user->GetStageData(gm->CurrentStageNo_ForSave()) : nullptr;
        r && r->LastConnectTime.IsValid()) {
        DateTimeData seen = r->LastConnectTime;
        // Start at 12:00:00, restaurant last seen at 12:01:00, clock now showing 12:00:10: the
        // later moment wins and 60 seconds count as used, not 10.
        now = std::max(now, engine::WallClock::ToMs(seen.GetDateTime(false, e->clock())));
    }
    return static_cast<double>(now - start) / 1000.0;
}

void BuffManager::SaveStartNow() {
    UserDataManager* user = UserDataManager::instance();
    engine::Engine* e = engine::Engine::Current();
    if (!user || !e) return;
    DateTimeData now;
    now.SetDateTime(e->clock().Now());
    user->SetBoostStartTime(now);
}

}  // namespace sakanova
