#pragma once
// A chef seat: the worker there turns one raw item from the seat's pile into one dish and
// hands it to the bar or table the seat serves.
//
// The raw item flies from the pile onto the chopping board and is worked on for its cook
// time (shortened by the cook speed upgrade and the boost, and twice as fast for the boss).
// A finished dish waits on the board until the place it goes to offers a free slot, so no
// dish is ever lost; an item left on the board when the worker goes is finished by the next.
#include <functional>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "game/core/BodyPart.h"
#include "game/core/PickupObjectType.h"
#include "game/stacks/PickupObject.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

class PickupObject;
class Effect;
class Sushibar_FoodObject;

class ChefSeat : public WorkerSeat {
    SAKANOVA_COMPONENT(ChefSeat)
  public:
    // Hands a finished dish of `sushiType` to `slot`; it starts its flight at `from`.
    using CookAction =
        std::function<void(PickupObjectType sushiType, Sushibar_FoodObject* slot, engine::Vec3 from)>;
    // The free serving slot in reach now, or none.
    using BlankQuery = std::function<Sushibar_FoodObject*()>;

    // ---- editor values ----
    engine::ObjectRef<engine::Transform> m_fishParent;     // the chopping board
    engine::ObjectRef<engine::Transform> m_cleaverParent;  // the knife rack
    engine::ObjectRef<engine::GameObject> m_cleaver;       // the knife as placed
    std::string m_audio = "Chop";

    // ---- state ----
    engine::ObjectRef<engine::GameObject> m_cleaverCopy;
    engine::Vec3 m_cleaverPosition{0};
    engine::Quat m_cleaverRotation{1, 0, 0, 0};
    float m_cookTime = -1;  // seconds left; −1 when nothing is cooked
    float m_cookMaxTime = 0;
    bool cookingComplete = false;
    engine::ObjectRef<PickupObject> m_cookedFish;
    CookAction m_cookAction;
    // How the place this seat serves offers a free slot (the bar's checker in front of the
    // seat, the table's next plate); set by that place.
    BlankQuery m_blankQuery;

    // Upgrade levels shared by every chef seat, set by the stage from the save.
    static inline int CookSpeedLv = 1;
    static inline int CookStorageLv = 1;

    // The knife's rack pose.
    void Initialize() override;
    // The place this seat serves: what to do with each finished dish.
    void Setting(CookAction cookAction) { m_cookAction = std::move(cookAction); }
    void SetBlankQuery(BlankQuery query) { m_blankQuery = std::move(query); }
    PickupObject* CookedFish() const { return m_cookedFish.Get(); }
    bool IsCooking() const { return m_cookedFish.Get() != nullptr; }
    // A cook cut short by the end of the last session: the save still counts its item, which
    // goes back on the board to be finished. False when the board is taken.
    bool Load_CookedFish(PickupObject* raw);
    void Update() override;

    static void Reflect(engine::FieldTable<ChefSeat>& t);

  protected:
    void InteractionStay() override;
    void InteractionStayOut() override;
    void AnimatorReceive(const std::string& eventName) override;

    // Puts the next item on the board, or sends the cook to sleep when there is none.
    virtual void CookSetting();
    // The dish has been handed over: the raw item is used up.
    virtual void CookComplete();
    // A free serving slot, or none.
    virtual Sushibar_FoodObject* GetBlank();
    // The knife in the left hand (true) or back on the rack.
    virtual void EqupCleaver(bool equip);
    virtual void PositionChange() {}

    // The dish the cooked item becomes.
    PickupObjectType DishOf(PickupObjectType raw) const;
    // The fish table's cook time of `raw`.
    static float CookTimeOf(PickupObjectType raw);
    // The worker cooks: knife in hand, awake.
    void StartCooking();
    // Tuna cooks cut slices off the tuna on their table instead of using up items.
    void TunaCookSetting();
    void TunaCookComplete();
    void Sleep();
    // Puts `knife` back on its rack at its pose.
    void KnifeToRack(engine::GameObject* knife, engine::Transform* rack, engine::Vec3 pos, engine::Quat rot);
    void KnifeToHand(engine::GameObject* knife, BodyPart hand);
};

}  // namespace sakanova
