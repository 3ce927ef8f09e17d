#pragma once
// The pool of visual effects: handed out by type (first-in first-out per type), returned by
// themselves or by their owner, and all taken back when the stage changes.
#include <deque>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/SingletonComponent.h"
#include "game/effects/Effect.h"

namespace sakanova {

class EffectManager : public SingletonComponent<EffectManager> {
    SAKANOVA_COMPONENT(EffectManager)
  public:
    EffectManager();

    // Effect templates ("Effect/Sleep") indexed by EffectType value.
    std::vector<std::string> effectObjects;
    std::map<sakanova::EffectType, std::deque<engine::ObjectRef<Effect>>> effectDictionary;
    std::vector<engine::ObjectRef<Effect>> useList;

    // An effect of `type`, shown and counted as in use; the caller places it and calls its
    // Initialize. None (with a logged message) for None or a type without a template slot.
    Effect* GenerateEffect(sakanova::EffectType type);
    // Back to the pool, hidden under the manager; returning twice keeps one pool entry.
    void ReturnEffect(Effect* effect, bool removeUseList);
    // Every effect in use goes back, those waiting for their lifetime too.
    void Clear();

    int UseCount() const { return static_cast<int>(useList.size()); }
    int PoolCount(sakanova::EffectType type) const;

    static void Reflect(engine::FieldTable<EffectManager>& t);

  private:
    Effect* Spawn(sakanova::EffectType type);
    // The effect's own class with its defaults: what a missing or broken template gives.
    Effect* SpawnPlain(sakanova::EffectType type);

    std::unordered_set<uint64_t> m_pooled;
};

}  // namespace sakanova
