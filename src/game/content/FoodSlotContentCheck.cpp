// The food slot check of check-content: the template the tuning value FoodObject names (the
// main scene's value, else the game's own) builds into one food slot whose carrier and four
// holders are set. Buffet counters, buffet tables and customers' trays spawn their dishes
// from it, so a missing or broken one would leave dishes off at run time.
#include <algorithm>

#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "game/content/ContentCheck.h"
#include "game/content/SceneTemplates.h"
#include "game/core/VariableManager.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

namespace {

void CheckFoodSlot(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    // The scene's value, or the field's default when the scene sets none.
    std::string name = VariableManager().FoodObject;
    if (auto set = ctx.templates.PeekField(SceneTemplates::kMainScene, "VariableManager", "FoodObject")) {
        if (!set->is_string()) return;  // the template check reports the wrong type
        name = set->get<std::string>();
    }
    std::string where =
        std::string(SceneTemplates::kMainScene) + ".json: VariableManager field 'FoodObject' '" + name + "'";
    engine::TemplateLoader loader(ctx.engine.scene(), ctx.templates);
    std::string error;
    auto instance = loader.Instantiate(name, nullptr, &error);
    if (!instance) {
        problems.push_back(where + ": " + error);
        return;
    }
    auto* slot = instance->root() ? instance->root()->GetComponent<Sushibar_FoodObject>() : nullptr;
    if (instance->roots.size() != 1)
        problems.push_back(where + ": has " + std::to_string(instance->roots.size()) +
                           " root objects, not 1");
    else if (!slot)
        problems.push_back(where + ": its root object carries no Sushibar_FoodObject");
    else if (!slot->m_moveObject.Get())
        problems.push_back(where + ": field 'm_moveObject' names no PickupObject (the dish's carrier)");
    else if (slot->m_sushiParents.size() != 4 ||
             std::any_of(slot->m_sushiParents.begin(), slot->m_sushiParents.end(),
                         [](const auto& h) { return !h.Get(); }))
        problems.push_back(where +
                           ": field 'm_sushiParents' needs four holders (plate, left, right, single piece)");
    for (engine::GameObject* r : instance->roots) ctx.engine.scene().DestroyImmediate(r);
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("food slot", CheckFoodSlot)

}  // namespace sakanova
