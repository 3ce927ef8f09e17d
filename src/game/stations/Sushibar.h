#pragma once
// A sushi bar: where finished dishes are offered to seated customers. It owns the chairs and
// chef seats its sections bring, and its level sets how long it is.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

class ChairSeat;
class ChefSeat;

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
    virtual void Regist(ChairSeat* chair);
    virtual void Regist(ChefSeat* chefSeat);

    // Appends every chair without a customer.
    void GetBlankChair(std::vector<ChairSeat*>& list) const;
    // Appends every shown chef seat without a worker.
    void GetBlankChef(std::vector<ChefSeat*>& list) const;

    static void Reflect(engine::FieldTable<Sushibar>& t) {
        t.Field("reverse", &Sushibar::reverse);
        t.Field("m_sushibarLv", &Sushibar::m_sushibarLv);
    }
};

}  // namespace sakanova
