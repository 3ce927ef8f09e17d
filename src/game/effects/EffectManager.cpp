/*
 * Hands out visual effects by type and takes them back for reuse. GenerateEffect prefers a waiting
 * copy of that type and otherwise spawns one from its template, or builds a plain object when the
 * template is unusable. ReturnEffect switches a copy off and queues it again, and Clear does so
 * for those still in use. The queues in effectDictionary, the ids in m_pooled and the handed-out
 * copies in useList describe the same objects, so they have to change together.
 */
#include "game/effects/EffectManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/Reflect.h"
#include "game/core/TemplateSpawner.h"
#include "game/effects/Effect_CookFire.h"
#include "game/effects/Effect_GainMoney.h"
#include "game/effects/Effect_Money.h"
#include "game/effects/Effect_MoneyScatter.h"
#include "game/effects/Effect_Upgrade.h"

namespace sakanova {

void EffectManager::Reflect(engine::FieldTable<EffectManager>& t) {
    t.Field("effectObjects", &EffectManager::effectObjects);
}

SAKANOVA_REGISTER_COMPONENT(EffectManager)

namespace {
std::string EffectName(sakanova::EffectType type) {
    const char* n = engine::EnumToName(type);
    // A value without a name is shown as its number, since a string cannot be built from null.
    return n ? n : std::to_string(static_cast<int>(type));
}
}  // namespace

EffectManager::EffectManager() {
    // The position in this list is the numeric value of the effect type, so the order has to
    // follow the enum.
    effectObjects = {"Effect/Sleep",      "Effect/WaterExplosion",    "Effect/BuildDust",
                     "Effect/UIFlyMoney", "Effect/UIFlyMoneyScatter", "Effect/CookFire",
                     "Effect/Upgrade",    "Effect/GainMoney"};
}

Effect* EffectManager::GenerateEffect(sakanova::EffectType type) {
    int index = static_cast<int>(type);
    // With the eight default templates, types 0 to 7 pass; -1 or 8 gives the caller nullptr.
    if (index < 0 || index >= static_cast<int>(effectObjects.size())) {
        engine::Log::Write("EffectManager : no effect template for " + EffectName(type));
        return nullptr;
    }
    auto& pool = effectDictionary[type];
    Effect* effect = nullptr;
    while (!effect && !pool.empty()) {
        engine::ObjectRef<Effect> first = pool.front();
        pool.pop_front();
        // The id has to leave the set with the queue entry, or the next return of this copy would
        // not be queued.
        m_pooled.erase(first.id());
        effect = first.Get();  // a copy destroyed meanwhile is skipped
    }
    if (effect)
        effect->gameObject()->SetActive(true);
    else
        effect = Spawn(type);
    useList.emplace_back(effect);
    return effect;
}

// Expects a type whose index GenerateEffect has already checked. Any failure is logged and ends in
// SpawnPlain, so the caller still gets an effect.
Effect* EffectManager::Spawn(sakanova::EffectType type) {
    const std::string& name = effectObjects[static_cast<size_t>(type)];
    std::string error;
    engine::GameObject* go = TemplateSpawner::Spawn(name, transform(), &error);
    Effect* effect = go ? go->GetComponent<Effect>() : nullptr;
    if (go && !effect) {
        error = "template '" + name + "' has no Effect";
        // The spawned object is of no use without an Effect and would otherwise stay in the scene
        // beside its replacement.
        scene()->DestroyImmediate(go);
    }
    if (!effect) {
        engine::Log::Write("EffectManager : " + error + "; using a plain " + EffectName(type));
        return SpawnPlain(type);
    }
    // ReturnEffect picks the queue by this field, so a template carrying another type would end up
    // in the wrong pool.
    if (effect->effectType != type) effect->effectType = type;  // pooled by what it was asked for
    return effect;
}

Effect* EffectManager::SpawnPlain(sakanova::EffectType type) {
    engine::GameObject* go = scene()->CreateObject(EffectName(type), transform());
    Effect* effect = nullptr;
    switch (type) {
        case sakanova::EffectType::UIFlyMoney:
            effect = go->AddComponent<Effect_Money>();
            break;
        case sakanova::EffectType::UIFlyMoneyScatter:
            effect = go->AddComponent<Effect_MoneyScatter>();
            break;
        case sakanova::EffectType::CookFire:
            effect = go->AddComponent<Effect_CookFire>();
            break;
        case sakanova::EffectType::Upgrade:
            effect = go->AddComponent<Effect_Upgrade>();
            break;
        case sakanova::EffectType::GainMoney:
            effect = go->AddComponent<Effect_GainMoney>();
            break;
        // Types without a class of their own get the base Effect, whose time of 0 means that it
        // never returns by itself.
        default:
            effect = go->AddComponent<Effect>();
            break;
    }
    effect->effectType = type;
    return effect;
}

void EffectManager::ReturnEffect(Effect* effect, bool removeUseList) {
    if (!effect) return;
    effect->OnPooled();
    // A second return of the same copy finds its id present and adds no entry; two entries would
    // hand one object to two callers.
    if (m_pooled.insert(effect->id()).second) effectDictionary[effect->effectType].emplace_back(effect);
    effect->transform()->SetParent(transform(), true);
    effect->gameObject()->SetActive(false);
    if (removeUseList) {
        auto it = std::find_if(useList.begin(), useList.end(),
                               [&](const auto& r) { return r.id() == effect->id(); });
        if (it != useList.end()) useList.erase(it);
    }
}

void EffectManager::Clear() {
    // The list is moved out first, so returning effects cannot disturb the loop; this is also why
    // ReturnEffect is told not to search useList.
    std::vector<engine::ObjectRef<Effect>> inUse = std::move(useList);
    useList.clear();
    for (auto& ref : inUse)
        if (Effect* effect = ref.Get()) ReturnEffect(effect, false);
}

// Counts queue entries, including copies destroyed while waiting, which are dropped only when
// GenerateEffect reaches them.
int EffectManager::PoolCount(sakanova::EffectType type) const {
    auto it = effectDictionary.find(type);
    return it == effectDictionary.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace sakanova
