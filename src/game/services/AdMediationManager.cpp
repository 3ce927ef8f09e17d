/*
 * Drives the ad service through a chain of callbacks: Load initializes it, OnInitialized reports
 * start-up complete and registers the notices, and the notices then update the retry state or
 * settle the showing in progress. The pending answer sits in m_rewardResultAction while a showing
 * is open and moves to m_closing once it is hidden. Load must come first, since it fills the unit
 * id the later calls use and leads to m_initialized, without which no showing is accepted.
 * Callbacks hold an ObjectRef instead of a raw pointer, so one that arrives after the manager has
 * gone simply finds none.
 */
#include "game/services/AdMediationManager.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "engine/services/AdsService.h"
#include "game/core/GameManager.h"
#include "game/services/AdBuildSettings.h"
#include "game/services/AdEvent.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(AdMediationManager)

void AdMediationManager::Reflect(engine::FieldTable<AdMediationManager>& t) {
    t.Field("m_initializeTimeout", &AdMediationManager::m_initializeTimeout);
}

namespace {

std::string SdkName() {
    engine::Engine* e = engine::Engine::Current();
    return e && e->services().ads ? e->services().ads->Name() : std::string();
}

void SendAd(AdAction action) {
    AdEvent::Send(action, SdkName(), AdEvent::kRewardPlacement);
}

// The object passed to Delay is GameManager's, not this component's, so each callback given here
// has to check for itself that the manager still exists.
uint64_t Later(float seconds, std::function<void()> callback) {
    GameManager* gm = GameManager::instance();
    return GameManager::Delay(gm ? gm->gameObject() : nullptr, seconds, std::move(callback));
}

}  // namespace

bool AdMediationManager::SdkKeyWellFormed(const std::string& key) {
    if (key.size() != 86) return false;
    for (unsigned char c : key)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

bool AdMediationManager::UnitIdWellFormed(const std::string& id) {
    if (id.size() != 16) return false;
    for (unsigned char c : id)
        if (!std::isdigit(c) && (c < 'a' || c > 'f')) return false;
    return true;
}

engine::AdsService* AdMediationManager::Service() const {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->services().ads.get() : nullptr;
}

void AdMediationManager::Load(std::function<void()> complete) {
    m_adRewardUnitId = adbuild::kRewardUnitAndroid;
    m_rewardNetwork = SdkName();
    m_complete = std::move(complete);
    m_completed = false;
    if (!SdkKeyWellFormed(adbuild::kSdkKey))
        engine::Log::Write("AdMediationManager : the SDK key is not 86 letters, digits, - or _");
    if (!UnitIdWellFormed(m_adRewardUnitId))
        engine::Log::Write("AdMediationManager : the rewarded unit id is not 16 hexadecimal digits");
    engine::AdsService* service = Service();
    // With no service the start completes at once; m_initialized becomes true, yet
    // IsRewardedAdReady stays false because it needs the service as well.
    if (!service) {
        OnInitialized();
        return;
    }
    engine::ObjectRef<AdMediationManager> self(this);
    service->Initialize(adbuild::kSdkKey, [self] {
        if (AdMediationManager* m = self.Get()) m->OnInitialized();
    });
    // Initialize may have called back before returning, in which case complete has already run and
    // no timeout is needed.
    if (m_completed) return;
    // A service that never says it is ready must not hold the start for ever.
    Later(m_initializeTimeout, [self] {
        AdMediationManager* m = self.Get();
        if (!m || m->m_completed) return;
        engine::Log::Write("AdMediationManager Initialize Timeout");
        // m_initialized is left false on a timeout, so a late ready notice still passes through
        // OnInitialized and sets up the adverts, while m_completed keeps complete from running
        // twice.
        m->m_completed = true;
        if (auto done = std::move(m->m_complete)) done();
    });
}

void AdMediationManager::OnInitialized() {
    if (m_initialized) return;
    m_initialized = true;
    if (!m_completed) {
        m_completed = true;
        if (auto done = std::move(m_complete)) done();
    }
    SetUpRewarded();
}

void AdMediationManager::SetUpRewarded() {
    engine::AdsService* service = Service();
    if (!service) return;
    engine::ObjectRef<AdMediationManager> self(this);
    // Each notice finds the manager through its handle: the service may outlive the scene.
    auto with = [self](auto fn) {
        return [self, fn](auto&&... args) {
            if (AdMediationManager* m = self.Get()) fn(m, args...);
        };
    };
    engine::RewardedAdNotices n;
    n.loaded = with([](AdMediationManager* m, const std::string&, const engine::AdInfo& info) {
        engine::Log::Write("RewardedAd Loaded Event");
        m->m_rewardNetwork = info.networkName;
        m->m_rewardRetryCount = 0;
        SendAd(AdAction::Loaded);
    });
    n.loadFailed = with([](AdMediationManager* m, const std::string&, const std::string&) {
        engine::Log::Write("RewardedAd Load Failed Event");
        m->Retry();
        m->AnswerPending(false);
    });
    n.displayed = with([](AdMediationManager*, const std::string&, const engine::AdInfo&) {
        engine::Log::Write("RewardedAd Displayed Event");
        SendAd(AdAction::Show);
    });
    n.displayFailed =
        with([](AdMediationManager* m, const std::string&, const std::string&, const engine::AdInfo&) {
            engine::Log::Write("RewardedAd Failed To Display Event");
            m->Retry();
            m->AnswerPending(false);
            SendAd(AdAction::FailedShow);
        });
    n.clicked = with([](AdMediationManager*, const std::string&, const engine::AdInfo&) {
        engine::Log::Write("RewardedAd Clicked Event");
        SendAd(AdAction::Clicked);
    });
    n.receivedReward = with([](AdMediationManager* m, const std::string&, const engine::AdInfo&) {
        engine::Log::Write("RewardedAd Received Reward Event");
        // The showing still open earns it; one just closed earns it within the grace.
        if (m->m_rewardResultAction)
            m->m_reward = true;
        else if (m->m_closing)
            m->m_closing->reward = true;
        SendAd(AdAction::RewardReceived);
    });
    n.revenuePaid = with([](AdMediationManager*, const std::string&, const engine::AdInfo&) {
        engine::Log::Write("RewardedAd Revenue Paid Event");
    });
    n.hidden = with([](AdMediationManager* m, const std::string&, const engine::AdInfo&) {
        engine::Log::Write("RewardedAd Hidden Event");
        m->OnHidden();
    });
    // The notices are in place before the first load, so its result cannot be missed, even if it
    // arrives inside the call.
    service->SetRewardedNotices(std::move(n));
    LoadRewardedAd();
}

void AdMediationManager::OnHidden() {
    // The showing is over: its answer and its reward flag leave the manager now, so the next
    // load (started at once, and perhaps failing at once) cannot touch them.
    std::shared_ptr<Closing> closing;
    if (m_rewardResultAction) {
        closing = std::make_shared<Closing>();
        closing->action = std::move(m_rewardResultAction);
        closing->reward = m_reward;
        m_rewardResultAction = nullptr;
        m_closing = closing;
    }
    m_reward = false;
    LoadRewardedAd();
    if (!closing) return;
    engine::ObjectRef<AdMediationManager> self(this);
    // The answer waits for kCloseGrace because the reward notice may come after the hidden one;
    // meanwhile receivedReward sets the flag in the shared Closing. The lambda owns a share too,
    // so the caller is answered even if the manager has gone or a newer showing has replaced
    // m_closing.
    Later(kCloseGrace, [self, closing] {
        if (AdMediationManager* m = self.Get(); m && m->m_closing == closing) m->m_closing = nullptr;
        if (auto action = std::move(closing->action)) action(closing->reward);
    });
}

bool AdMediationManager::IsRewardedAdReady() const {
    engine::AdsService* service = Service();
    return m_initialized && service && service->IsRewardedAdReady(m_adRewardUnitId);
}

void AdMediationManager::ShowReward(Answer answer) {
    if (!IsRewardedAdReady()) {
        if (answer) answer(false, std::string());
        return;
    }
    // The earlier caller still waits: it hears no, rather than never hearing at all.
    AnswerPending(false);
    m_reward = false;
    engine::ObjectRef<AdMediationManager> self(this);
    // The network is read when the answer is given, not when the advert is shown, and is empty if
    // the manager no longer exists.
    m_rewardResultAction = [self, answer = std::move(answer)](bool ok) {
        AdMediationManager* m = self.Get();
        if (answer) answer(ok, m ? m->m_rewardNetwork : std::string());
    };
    Service()->ShowRewardedAd(m_adRewardUnitId);
}

void AdMediationManager::LoadRewardedAd() {
    if (engine::AdsService* service = Service()) service->LoadRewardedAd(m_adRewardUnitId);
}

// Doubles with each count: 0 gives 2 * 1 = 2 s, and the highest count, 3, gives 2 * 8 = 16 s.
float AdMediationManager::NextRetryDelay() const {
    return 2.0f * static_cast<float>(1 << m_rewardRetryCount);
}

void AdMediationManager::Retry() {
    // The delay is taken before the count goes up, so the first failure waits for count 0. The
    // count stops at 3, which holds later waits at their longest and bounds the shift.
    float delay = NextRetryDelay();
    if (m_rewardRetryCount < 3) ++m_rewardRetryCount;
    engine::Engine* e = engine::Engine::Current();
    // One load at a time: a second failure before the wait is over starts the wait again.
    if (m_retryRoutine && e) e->scheduler().Cancel(m_retryRoutine);
    engine::ObjectRef<AdMediationManager> self(this);
    m_retryRoutine = Later(delay, [self] {
        if (AdMediationManager* m = self.Get()) {
            // The routine has fired, so its id is dropped; otherwise the next Retry would try to
            // cancel a finished routine.
            m->m_retryRoutine = 0;
            m->LoadRewardedAd();
        }
    });
}

void AdMediationManager::AnswerPending(bool ok) {
    if (!m_rewardResultAction) return;
    // The member is emptied before the call, so a callback that asks for another video stores its
    // answer in a free slot and does not see it wiped afterwards. A moved-from std::function has
    // no specified content, hence the explicit null.
    auto action = std::move(m_rewardResultAction);
    m_rewardResultAction = nullptr;
    m_reward = false;
    action(ok);
}

}  // namespace sakanova
