/*
 * Gives a chair its own money pile and tells when its table has run out of tuna. AddMoneyStack
 * turns a payment into bundles, and LoadMoneyStack brings the pile back from the save; without a
 * pile, both do nothing.
 */
#include "game/seating/ChairSeat_TableTuna.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/MoneyObjectStack.h"
#include "game/stacks/StationSound.h"
#include "game/stations/Sushibar_TableTuna.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChairSeat_TableTuna)

void ChairSeat_TableTuna::Reflect(engine::FieldTable<ChairSeat_TableTuna>& t) {
    t.Inherit<ChairSeat_Table>();
    t.Field("m_moneyStack", &ChairSeat_TableTuna::m_moneyStack);
    t.Field("m_audio", &ChairSeat_TableTuna::m_audio);
    t.Field("m_audioStartTime", &ChairSeat_TableTuna::m_audioStartTime);
}

sakanova::MoneyObjectStack* ChairSeat_TableTuna::MoneyStack() const {
    return m_moneyStack.Get();
}

bool ChairSeat_TableTuna::TunaGone() const {
    const auto* table = dynamic_cast<const Sushibar_TableTuna*>(Sushibar());
    // A missing parent, or one that is not a tuna table, gives false rather than counting as used
    // up.
    return table && table->StackCount() == 0;
}

int ChairSeat_TableTuna::AddMoneyStack(int payMoney) {
    MoneyObjectStack* pile = m_moneyStack.Get();
    if (!pile) return 0;
    int bundles = pile->PayMoney(payMoney, transform()->position());
    // Plays whenever there is a pile, even if the payment was too small for a bundle.
    StationSound::Play(m_audio);
    return bundles;
}

void ChairSeat_TableTuna::LoadMoneyStack() {
    if (MoneyObjectStack* pile = m_moneyStack.Get()) pile->LoadMoneyStack();
}

}  // namespace sakanova
