#pragma once
// A pay-to-open spot: a patch of floor in front of something that can be bought. It shows
// only when the spots it depends on are open and its step of the stage script has come; the
// player's money drains into it while he stands on it, and at zero its interaction opens.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/CharacterType.h"
#include "game/core/Enums.h"
#include "game/core/WorkerUpgradeType.h"
#include "game/progress/Interaction.h"

namespace sakanova {

class UIPay;
class UIPayWorker;
class PlayerController;

class PayToOpen : public engine::Component {
    SAKANOVA_COMPONENT(PayToOpen)
  public:
    // ---- editor values ----
    int m_no = 0;  // equals its interaction's number
    engine::ObjectRef<sakanova::Interaction> m_interaction;
    bool m_tutorialPass = false;
    std::vector<engine::ObjectRef<PayToOpen>> m_conditionList;
    int m_price = 100;

    // ---- state ----
    int m_remainPrice = 0;
    int m_targetPrice = 0;
    float m_time = 0;      // position on the payment curve; kept between visits
    float m_tickTime = 0;  // towards the next tick or the end of the wait
    bool m_waitEnter = false;
    bool m_playerEnter = false;
    engine::ObjectRef<UIPay> m_uIPay;
    std::vector<engine::ObjectRef<PayToOpen>> m_nextOpenList;
    bool Open = false;

    int No() const { return m_no; }
    bool TutorialPass() const { return m_tutorialPass; }
    sakanova::Interaction* Interaction() const { return m_interaction.Get(); }
    bool InteractionOpen() const;
    // The floating price panel while the spot is shown, else none.
    UIPay* Panel() const;

    void NumberSetting(int no) { m_no = no; }
    void Set(int price) { m_price = price; }
    // A saved remaining price of 0 or less means nothing was paid yet: the full price.
    void Initialize(int m_remain);
    // Shows, hides or retires the spot by its interaction and its conditions.
    void OpenCheck();
    // Shows the result of a payment; 0 or less means paid in full and opens the interaction.
    void PayMoney(int money);
    // True when every condition spot is open (also for none).
    bool ConditionCheck() const;
    void AddNextOpenList(PayToOpen* spot);

    // The video that opens a hire or upgrade spot for free, by its staff and upgrade kind.
    static RewardVideo FreeRewardVideo(CharacterType staff, WorkerUpgradeType upgrade);

    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;
    void Update() override;

    static void Reflect(engine::FieldTable<PayToOpen>& t);

  private:
    // Shows or hides the spot with its zone.
    void SetShown(bool shown);
    // The staff panel of a hire or upgrade spot, or none.
    UIPayWorker* WorkerPanel() const;
    void MakePanel();
    void ReturnPanel();
    // The camera sits on the boss (not gliding to something the tutorial shows).
    bool CameraOnPlayer() const;
    void PayTick();
    void HoldForVideo(float dt);
    // Shows the tick's money flying to the spot, then PayMoney(remain).
    void Fly(int amount, int remain);

    engine::ObjectRef<PlayerController> m_player;
};

}  // namespace sakanova
