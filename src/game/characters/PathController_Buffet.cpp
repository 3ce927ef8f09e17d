/*
 * Builds the buffet's chain of line slots as chefs register and moves customers in and out at its
 * ends. RegistChefSeat splices a chef's entry and serving slots between the nearest registered
 * chefs by number, and gives the highest chef an exit slot. One EnterSushibar overload sends a
 * waiting customer to the first entry slot; the other sends a customer from an exit slot to a
 * freed chair. The first entry slot's LeaveCallback keeps the chain supplied by calling
 * EnterSushibar again.
 */
#include "game/characters/PathController_Buffet.h"

#include <algorithm>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/StationSound.h"
#include "game/stations/ChefSeat_Buffet.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PathController_Buffet)

void PathController_Buffet::Reflect(engine::FieldTable<PathController_Buffet>& t) {
    t.Inherit<PathController>();
    t.Field("m_lastBuffetLines", &PathController_Buffet::m_lastBuffetLines);
}

// Matches the number each slot reports, not its place in the list, whereas RegistChefSeat picks
// the exit by index.
BuffetLine* PathController_Buffet::GetLastBuffetLine(int no) const {
    for (const auto& l : m_lastBuffetLines)
        if (BuffetLine* line = l.Get(); line && line->BuffetLineNo() == no) return line;
    return nullptr;
}

void PathController_Buffet::RegistChefSeat(ChefSeat_Buffet* chefSeat) {
    if (!chefSeat) return;
    int no = chefSeat->BuffetChefNo();
    if (m_buffetChefDictionary.count(no)) return;
    BuffetLine* serving = chefSeat->GetBuffetLine(0);
    BuffetLine* entry = chefSeat->GetBuffetLine(1);
    if (!serving || !entry) {
        engine::Log::Write("PathController_Buffet : buffet chef " + std::to_string(no) +
                           " has no serving and entry slot, left out of the buffet line");
        return;
    }
    // This chef must be in the map before the neighbours are looked up, as the search for the one
    // below starts from his own key. With chefs 1 and 3 registered, adding 2 finds chef 1's
    // serving slot as prev and chef 3's entry slot as next.
    m_buffetChefDictionary[no] = chefSeat;
    m_buffetLineListDictionary[no] = {serving, entry};

    // The nearest open chefs below and above this one.
    BuffetLine* prev = nullptr;
    if (auto it = m_buffetLineListDictionary.find(no); it != m_buffetLineListDictionary.begin())
        prev = std::prev(it)->second[0];
    BuffetLine* next = nullptr;
    if (auto it = m_buffetLineListDictionary.upper_bound(no); it != m_buffetLineListDictionary.end())
        next = it->second[1];

    bool firstChanged = false;
    if (!prev) {
        m_firstBuffetLine = entry;
        firstChanged = true;
    } else {
        prev->Next = entry;
        prev->LeaveCallback = nullptr;
    }
    BuffetLine* after = next;
    if (!next) {
        int index = no - 1;
        BuffetLine* exit = index >= 0 && index < static_cast<int>(m_lastBuffetLines.size())
                               ? m_lastBuffetLines[static_cast<size_t>(index)].Get()
                               : nullptr;
        if (!exit)
            engine::Log::Write("PathController_Buffet : no exit slot for buffet chef " + std::to_string(no));
        m_lastBuffetLine = exit;
        if (exit) exit->Initialize(nullptr, nullptr, serving);
        after = exit;
    } else {
        next->Prev = serving;
        // This slot was the first entry until now if the new chef has nobody below him, so its
        // callback must go.
        next->LeaveCallback = nullptr;
    }
    serving->Initialize(chefSeat, after, entry);
    entry->Initialize(nullptr, serving, prev);
    if (m_firstBuffetLine) m_firstBuffetLine->LeaveCallback = [this] { EnterSushibar(); };
    m_maxChefNo = std::max(m_maxChefNo, no);
    if (firstChanged) EnterSushibar();
}

// The entry slot is given its customer before he leaves the waiting slot, and GetNextCustomer runs
// only after he has left. Both saved counts change together, so their sum stays the same.
void PathController_Buffet::EnterSushibar(WaitingLine* waitingLine) {
    BuffetLine* entry = m_firstBuffetLine;
    if (!BarOpen() || !entry || !entry->IsBlankSeat() || !waitingLine) return;
    CustomerContoller* customer = waitingLine->Customer.Get();
    if (!customer) return;
    UserDataManager* user = UserDataManager::instance();
    user->SetWaitCustomerCount(user->WaitCustomerCount() - 1);
    user->SetBuffetCustomerCount(user->BuffetCustomerCount() + 1);
    entry->SetIncommingCustomer(customer);
    customer->LeaveSeat();
    customer->SetSeatTarget(entry, entry->transform()->position());
    waitingLine->GetNextCustomer();
    StationSound::Play(m_audio);
}

void PathController_Buffet::EnterSushibar(ChairSeat* chair) {
    if (!chair || !BarOpen()) return;
    // Looks at all exit slots, since a customer may still stand at one that stopped being the
    // chain's end when a higher chef registered.
    for (const auto& ref : m_lastBuffetLines) {
        BuffetLine* exit = ref.Get();
        if (!exit || exit->IsBlankSeat()) continue;
        CustomerContoller* customer = exit->GetCustomer();
        if (!customer) return;  // still walking there: it searches itself on arrival
        customer->SendFromBuffetExit(exit, chair);
        return;
    }
}

}  // namespace sakanova
