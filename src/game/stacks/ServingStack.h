#pragma once
// A serving worker's carried pile: as many items as the serving carry upgrade allows, and
// none at all once the worker is dismissed (stations stop handing him things).
#include "game/stacks/JiggleStack.h"

namespace sakanova {

class ServingWorkerController;

class ServingStack : public JiggleStack {
    SAKANOVA_COMPONENT(ServingStack)
  public:
    engine::ObjectRef<ServingWorkerController> m_servingWorker;

    int Capacity() const;
    bool Max() const override;
    int RemainCount() const override { return Capacity() - StackCount(); }
    void AddStack(PickupObject* item, bool direct) override;

    static void Reflect(engine::FieldTable<ServingStack>& t);
};

}  // namespace sakanova
