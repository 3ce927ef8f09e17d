#pragma once
// Which piles feed which, for the stage's serving staff: per carried kind, the piles items
// are taken from and the piles they are brought to. It also keeps, per pile, the servers
// already heading there, so that a second server counts what the first will take and goes
// elsewhere when little would be left for him.
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/characters/ServingData.h"

namespace sakanova {

class Stack;
class ServingWorkerController;

class ServingController : public engine::Component {
    SAKANOVA_COMPONENT(ServingController)
  public:
    using PileList = std::vector<Stack*>;
    using HeadingList = std::vector<engine::ObjectRef<ServingWorkerController>>;

    // ---- editor value ----
    std::vector<ServingData> servingDatas;

    // ---- built by Initialize ----
    std::map<PickupObjectType, PileList> m_pullStackDictionary;
    std::map<PickupObjectType, PileList> m_pushStackDictionary;
    std::map<const Stack*, HeadingList> m_servingPullTargetDictionary;
    std::map<const Stack*, HeadingList> m_servingPushTargetDictionary;

    static void Reflect(engine::FieldTable<ServingController>& t);

    // Builds the four tables from servingDatas; every pile starts with nobody heading to it.
    // A kind authored twice keeps its first entry (logged); piles that do not resolve are left out.
    virtual void Initialize();

    // Where `serving` should take items from next, or nullptr. Decides its kind when it has
    // none yet; the pile chosen counts the worker as heading there.
    Stack* GetServingPullTarget(ServingWorkerController* serving);
    // Where `serving` should bring what it carries: the emptiest open pile of its kind, ties
    // broken at random; nullptr when none is open. `current` has no effect.
    Stack* GetServingPushTarget(ServingWorkerController* serving, Stack* current);
    // May fish or produce be fetched now: the cooks have room for at least a drawn number more.
    bool EnablePickup();
    // The open piles of `servingType` together have room for at least `count` more.
    bool IsEnablePush(PickupObjectType servingType, int count) const;

    // What a pile is worth to one more server: its items less what the servers already
    // heading there are expected to take (each as much as it still has room for).
    int Worth(const Stack* pile) const;
    // The open piles of a kind, in authored order (none for a kind without an entry).
    PileList ActivePullStacks(PickupObjectType type) const;
    PileList ActivePushStacks(PickupObjectType type) const;
    // The free places of the open piles of a kind.
    int PushRoom(PickupObjectType type) const;
    // `serving` no longer heads anywhere (dismissed or returned to the pool).
    void Forget(const ServingWorkerController* serving);
    // How many servers are heading to `pile` to take from it / to deliver to it.
    int PullHeadingCount(const Stack* pile) const;
    int PushHeadingCount(const Stack* pile) const;

  private:
    static void Remove(std::map<const Stack*, HeadingList>& table, const ServingWorkerController* serving);
    static void Add(std::map<const Stack*, HeadingList>& table, const Stack* pile,
                    ServingWorkerController* serving);
    static PileList Active(const std::map<PickupObjectType, PileList>& table, PickupObjectType type);
};

}  // namespace sakanova
