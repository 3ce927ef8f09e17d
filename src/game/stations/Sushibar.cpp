#include "game/stations/Sushibar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/characters/HumanController.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar)

void Sushibar::Initialize(int no) {
    No = no + 1;
    if (m_sushibarLv > 0) SetSushibarScale(true);
}

void Sushibar::SetSushibarLv(int lv) {
    if (lv <= m_sushibarLv) return;
    m_sushibarLv = lv;
    SetSushibarScale(false);
    if (Stage* stage = Stage::Of(this)) stage->RefreshSushibarLv();
}

// Serving the chair's dishes and offering it to waiting customers join with the bar's belt.
void Sushibar::Regist(ChairSeat* chair) {
    if (chair && std::find(ChairList.begin(), ChairList.end(), chair) == ChairList.end())
        ChairList.push_back(chair);
}

void Sushibar::Regist(ChefSeat* chefSeat) {
    if (chefSeat && std::find(m_chefSeatList.begin(), m_chefSeatList.end(), chefSeat) == m_chefSeatList.end())
        m_chefSeatList.push_back(chefSeat);
}

void Sushibar::GetBlankChair(std::vector<ChairSeat*>& list) const {
    for (ChairSeat* c : ChairList)
        if (!c->HasCustomer()) list.push_back(c);
}

void Sushibar::GetBlankChef(std::vector<ChefSeat*>& list) const {
    for (ChefSeat* c : m_chefSeatList)
        if (c->gameObject()->activeInHierarchy() && !c->Worker) list.push_back(c);
}

}  // namespace sakanova
