#pragma once
// The routes of a buffet restaurant: on top of the plain routes, the chain of line slots past
// the buffet chefs and its exit slots. The chain runs entry slot → serving slot of each open
// chef, lowest number first, and ends at the exit slot of the highest open chef; the head of
// the waiting line is invited in whenever the first entry slot is blank.
#include <map>
#include <vector>

#include "game/characters/PathController.h"

namespace sakanova {

class BuffetLine;
class ChefSeat_Buffet;

class PathController_Buffet : public PathController {
    SAKANOVA_COMPONENT(PathController_Buffet)
  public:
    // One exit slot per buffet chef number (index n − 1 when chef n is the highest open one).
    std::vector<engine::ObjectRef<BuffetLine>> m_lastBuffetLines;

    // ---- built as chefs open ----
    std::map<int, ChefSeat_Buffet*> m_buffetChefDictionary;
    std::map<int, std::vector<BuffetLine*>> m_buffetLineListDictionary;  // serving slot, entry slot
    BuffetLine* m_firstBuffetLine = nullptr;
    BuffetLine* m_lastBuffetLine = nullptr;
    int m_maxChefNo = 0;

    // The chef's two slots join the chain in number order; a chef registered twice changes
    // nothing. A chef without both slots is left out of the chain.
    void RegistChefSeat(ChefSeat_Buffet* chefSeat);
    // The exit slot numbered `no`, or none.
    BuffetLine* GetLastBuffetLine(int no) const;
    BuffetLine* FirstBuffetLine() const { return m_firstBuffetLine; }
    BuffetLine* LastBuffetLine() const { return m_lastBuffetLine; }

    // The head of the waiting line walks to the buffet entry when it is blank.
    void EnterSushibar(WaitingLine* waitingLine) override;
    // A chair became free: the first customer standing at an exit slot takes it.
    void EnterSushibar(ChairSeat* chair) override;
    using PathController::EnterSushibar;

    static void Reflect(engine::FieldTable<PathController_Buffet>& t);
};

}  // namespace sakanova
