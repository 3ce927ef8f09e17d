#pragma once
// The earnings of the time away. The plain claim (the exit button) pays the amount, the
// triple claim pays three times as much after a rewarded video. Whatever closes the popup -
// either claim, the back key, another popup, a travel, the game being paused or quit - the
// money is paid exactly once: closing unclaimed is the plain claim. The payment and the new
// last visit are stored together, so a crash keeps both or neither; the flying coins are only
// a picture of it.
#include <cstdint>
#include <string>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/ui/UIPopup.h"

namespace sakanova {

class UIPopup_OfflineEarning : public UIPopup {
  public:
    // Where on the interface canvas the claim's coins start (the popup's claim button).
    static constexpr float kClaimCanvasY = -250.0f;

    UIPopup_OfflineEarning() : UIPopup(PopupType::Income) {}
    ~UIPopup_OfflineEarning() override;
    // Its exit button is the plain claim, not a plain close.
    void Initialize() override;
    void OnEnter(const UIParams& params) override;
    void OnClickExit() override { PlainClaim(); }
    void OnHidden() override;

    void PlainClaim();
    // The video's answer decides: a refusal leaves the popup open and the money as it was.
    void AdsClaim();

    // An amount is on offer and not paid yet.
    bool Pending() const { return m_pending; }
    // The triple claim's video is on; its answer is still to come.
    bool WaitingForVideo() const { return m_waitingForVideo; }

    int32_t earned = 0;
    std::string earnedText, adsEarnedText;
    bool adsClaimButton = true;

  private:
    void Credit(int64_t amount);
    void CoinShower(int64_t amount);
    engine::Transform* ClaimPoint();

    bool m_pending = false;
    bool m_waitingForVideo = false;
    int m_pauseReceiver = 0;
    engine::ObjectRef<engine::Transform> m_claimPoint;
};

}  // namespace sakanova
