#pragma once
// A figure's body as the renderer draws it: simple shapes grouped in material slots, each slot
// painted with a main colour and a highlight, and the looks it can wear (one child object per
// look, shown by name). The look table swaps the look and the slots' colours; a per-figure
// override (a customer's shirt) stays on top of whatever the look brings.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/data/CharacterMeshData.h"

namespace sakanova {

class CharacterMeshRenderer : public engine::Component {
    SAKANOVA_COMPONENT(CharacterMeshRenderer)
  public:
    struct MaterialSlot {
        std::vector<engine::ObjectRef<engine::ShapeRenderer>> baseRenderers;       // "_BaseColor"
        std::vector<engine::ObjectRef<engine::ShapeRenderer>> highlightRenderers;  // "_HColor"
    };
    struct PropertyBlock {
        int slot = 0;
        engine::Vec4 _BaseColor{1, 1, 1, 1};
        engine::Vec4 _HColor{1, 1, 1, 1};
    };

    // The look shown: the child of `looks` with this name; the others are hidden.
    std::string sharedMesh = "Normal";
    std::vector<engine::ObjectRef<engine::GameObject>> looks;
    std::vector<MaterialSlot> slots;
    // The look's colours per slot; a slot without one keeps its shapes' own colours.
    std::vector<CharacterMeshData::Material> materials;
    // Colours this figure wears whatever its look.
    std::vector<PropertyBlock> propertyBlocks;

    static void Reflect(engine::FieldTable<CharacterMeshRenderer>& t);

    void SetSharedMesh(const std::string& mesh);
    void SetMaterials(std::vector<CharacterMeshData::Material> m);
    // Overrides slot `index`'s colours; a slot the body does not have is ignored.
    void SetPropertyBlock(int index, const engine::Vec4& baseColor, const engine::Vec4& highlightColor);
    void ClearPropertyBlocks();

    // The colours slot `index` shows now, or none when the body has no such slot or it is unpainted.
    std::optional<CharacterMeshData::Material> SlotColors(int index) const;

    void Awake() override;

  private:
    void ApplyLook();
    void ApplyColors();
};

}  // namespace sakanova
