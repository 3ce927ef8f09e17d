#pragma once
// A sushi bar: where finished dishes are offered to seated customers. It owns the chairs and
// chef seats its sections bring, and its level sets how long it is.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/PickupObjectType.h"

namespace sakanova {

class ChairSeat;
class ChefSeat;
class Sushibar_FoodObject;

class Sushibar : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar)
  public:
    // ---- editor values ----
    bool reverse = false;  // built mirrored
    int m_sushibarLv = 0;

    // ---- state ----
    int No = 0;  // 1-based, set at Initialize
    std::vector<ChefSeat*> m_chefSeatList;
    std::vector<ChairSeat*> ChairList;

    int SushibarLv() const { return m_sushibarLv; }
    // Raising the level grows the bar and tells the stage; a level that is not higher is ignored.
    void SetSushibarLv(int lv);
    // Sets the level as it was saved, without growing the bar.
    void SetLv(int lv) { m_sushibarLv = lv; }
    int ChairCount() const { return static_cast<int>(ChairList.size()); }

    virtual void Initialize(int no);
    // Places saved dishes on free slots, taking them out of `foods`.
    virtual void Load_SetFood(std::vector<int>& foods) { (void)foods; }
    virtual void SetSushibarScale(bool init) { (void)init; }
    // The chair eats through this bar and, a second later, is offered to arriving customers.
    virtual void Regist(ChairSeat* chair);
    // The chef's finished dishes come to this bar (CookAction).
    virtual void Regist(ChefSeat* chefSeat);
    // The chair's customer eats the slot's dish; the emptied slot rides on.
    virtual void EatAction(ChairSeat* chair, Sushibar_FoodObject* slot, bool fly);
    // A chef hands a finished dish of `sushiType` to the empty `slot`, flying from `start`:
    // the slot fills, the menu learns the dish and the save counts it on the bar.
    virtual void CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot, const engine::Vec3& start);
    // Buffet counters keep their plates hidden.
    virtual bool ShowPlate() const { return true; }

    // Appends every chair without a customer.
    void GetBlankChair(std::vector<ChairSeat*>& list) const;
    // Appends every shown chef seat without a worker.
    void GetBlankChef(std::vector<ChefSeat*>& list) const;

    static void Reflect(engine::FieldTable<Sushibar>& t);

  protected:
    // The dust cloud of a bar that grows, at one point of it (the bars place their own).
    static void BuildDustAt(const engine::Vec3& at);
};

}  // namespace sakanova
