#pragma once
// A marker on a walking route; a figure that reaches it walks on to the next one.
#include "game/seating/CustomerSeat.h"

namespace sakanova {

class VisitLine : public CustomerSeat {
    SAKANOVA_COMPONENT(VisitLine)
  public:
    VisitLine* m_next = nullptr;

    void Initialize(VisitLine* next) { m_next = next; }
    VisitLine* GetNextVisitLine() const { return m_next; }

    static void Reflect(engine::FieldTable<VisitLine>& t);
};

}  // namespace sakanova
