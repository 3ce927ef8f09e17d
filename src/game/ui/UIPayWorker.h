#pragma once
// The price panel of a hire or upgrade spot: a staff picture and an upgrade badge, the price
// in white when the player can pay it and in red with a video badge when he cannot, and the
// gauge that fills while he holds still for a free video.
#include <string>
#include <vector>

#include "game/core/CharacterType.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/ui/UIPay.h"

namespace sakanova {

class UIPayWorker : public UIPay {
    SAKANOVA_COMPONENT(UIPayWorker)
  public:
    std::string Picture;    // resource path of the staff picture
    int UpgradeBadge = -1;  // which of the four badges (m_upgradeTypeObjects) shows; −1 none
    bool AdsShown = false;  // the video badge (m_adsObject)
    float InteractionGauge = 0;
    engine::Vec4 ValueColor{1, 0, 0, 1};  // the price label's colour: white affordable, red not

    // The pictures of the four badges, in badge order: hire, speed, carry, storage.
    static constexpr const char* kBadgePictures[4] = {"Texture/Badge/Hire", "Texture/Badge/Speed",
                                                      "Texture/Badge/Carry", "Texture/Badge/Storage"};
    static constexpr const char* kAdsPicture = "Texture/Badge/Video";

    bool EnableBuy() const { return m_enableBuy; }

    static void Reflect(engine::FieldTable<UIPayWorker>& t);

    void Initialize(engine::Transform* followed) override;
    void SetValue(int money) override;
    void SetBuyType(bool affordable);
    void SetInteractionGauge(float fill) { InteractionGauge = fill; }
    void SetImage(CharacterType staff, WorkerUpgradeType upgrade);
    void SetUpgradeType(WorkerUpgradeType upgrade);
    // Every staff picture the panel may show.
    static std::vector<std::string> Pictures();

  private:
    void ShowBuyState();
    bool m_enableBuy = false;
};

}  // namespace sakanova
