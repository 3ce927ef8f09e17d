#pragma once
// The wrapper around the rewarded-video mediation service: starts it with the game's key,
// keeps one rewarded advert loaded, retries a failed load after 2, 4, 8, then 16 s, and turns
// the service's notices into exactly one answer per showing. A showing's answer is decided by
// its own notices alone: a reward flag never carries over to the next showing, and a load
// failure after the close does not answer the closed showing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ReflectDecl.h"
#include "game/core/SingletonComponent.h"

namespace sakanova::engine {
class AdsService;
struct AdInfo;
}  // namespace sakanova::engine

namespace sakanova {

class AdMediationManager : public SingletonComponent<AdMediationManager> {
    SAKANOVA_COMPONENT(AdMediationManager)
  public:
    using Answer = std::function<void(bool ok, const std::string& network)>;
    static void Reflect(engine::FieldTable<AdMediationManager>& t);

    // Seconds the start-up waits for the service to say it is ready; after that the start goes
    // on, and videos are refused until the service is ready after all.
    float m_initializeTimeout = 5.0f;
    // A reward notice this long after the close still counts for the closed showing.
    static constexpr float kCloseGrace = 0.02f;

    std::string m_adRewardUnitId;
    std::string m_rewardNetwork;
    bool m_reward = false;
    std::function<void(bool)> m_rewardResultAction;
    int32_t m_rewardRetryCount = 0;

    void Load(std::function<void()> complete) override;
    bool IsRewardedAdReady() const;
    // Shows the loaded advert; `answer` hears (earned, network) once. No advert: (false, "") at
    // once. A request still waiting for its answer is answered false first.
    void ShowReward(Answer answer);
    void LoadRewardedAd();

    bool Initialized() const { return m_initialized; }
    // The wait before the next load after a failure, for the current retry count.
    float NextRetryDelay() const;
    static bool SdkKeyWellFormed(const std::string& key);
    static bool UnitIdWellFormed(const std::string& id);

  private:
    // A closed showing waiting out the grace before its answer.
    struct Closing {
        std::function<void(bool)> action;
        bool reward = false;
    };
    engine::AdsService* Service() const;
    void OnInitialized();
    void SetUpRewarded();
    void Retry();
    void AnswerPending(bool ok);
    void OnHidden();

    bool m_initialized = false;
    bool m_completed = false;
    std::function<void()> m_complete;
    std::shared_ptr<Closing> m_closing;
    uint64_t m_retryRoutine = 0;
};

}  // namespace sakanova
