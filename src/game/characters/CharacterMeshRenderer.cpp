/*
 * Shows one of a figure's looks and paints its shapes. Each setter stores its value and applies it
 * at once: the look by switching the child objects on or off, the colours by asking SlotColors for
 * each slot, where an override comes before the look's own material. Overrides are kept apart from
 * the materials, so a change of look repaints the figure without losing them.
 */
#include "game/characters/CharacterMeshRenderer.h"

#include <algorithm>
#include "engine/scene/Reflect.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CharacterMeshRenderer)

namespace {
void DescribeMaterial(engine::FieldTable<CharacterMeshData::Material>& m) {
    m.Field("_BaseColor", &CharacterMeshData::Material::_BaseColor);
    m.Field("_HColor", &CharacterMeshData::Material::_HColor);
}
}  // namespace

void CharacterMeshRenderer::Reflect(engine::FieldTable<CharacterMeshRenderer>& t) {
    t.Field("sharedMesh", &CharacterMeshRenderer::sharedMesh);
    t.Field("looks", &CharacterMeshRenderer::looks);
    t.StructList("slots", &CharacterMeshRenderer::slots, [](engine::FieldTable<MaterialSlot>& s) {
        s.Field("baseRenderers", &MaterialSlot::baseRenderers);
        s.Field("highlightRenderers", &MaterialSlot::highlightRenderers);
    });
    t.StructList("materials", &CharacterMeshRenderer::materials, DescribeMaterial);
    t.StructList("propertyBlocks", &CharacterMeshRenderer::propertyBlocks,
                 [](engine::FieldTable<PropertyBlock>& b) {
                     b.Field("slot", &PropertyBlock::slot);
                     b.Field("_BaseColor", &PropertyBlock::_BaseColor);
                     b.Field("_HColor", &PropertyBlock::_HColor);
                 });
}

// Brings the shapes in line with the fields as they stand, since writing a field directly shows
// nothing until a look or colour pass runs.
void CharacterMeshRenderer::Awake() {
    ApplyLook();
    ApplyColors();
}

void CharacterMeshRenderer::SetSharedMesh(const std::string& mesh) {
    sharedMesh = mesh;
    ApplyLook();
}

void CharacterMeshRenderer::SetMaterials(std::vector<CharacterMeshData::Material> m) {
    materials = std::move(m);
    ApplyColors();
}

void CharacterMeshRenderer::SetPropertyBlock(int index, const engine::Vec4& baseColor,
                                             const engine::Vec4& highlightColor) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    auto it = std::find_if(propertyBlocks.begin(), propertyBlocks.end(),
                           [index](const PropertyBlock& b) { return b.slot == index; });
    // The iterator is taken again from insert, because the vector may move its elements as it
    // grows. A slot that already has a block gets it overwritten, so repeated calls do not pile up
    // blocks.
    if (it == propertyBlocks.end()) it = propertyBlocks.insert(propertyBlocks.end(), PropertyBlock{index});
    it->_BaseColor = baseColor;
    it->_HColor = highlightColor;
    ApplyColors();
}

void CharacterMeshRenderer::ClearPropertyBlocks() {
    propertyBlocks.clear();
    ApplyColors();
}

// With three slots, two materials and a block for slot 0, slot 0 gives the block's colours, slot 1
// gives materials[1] and slot 2 gives none.
std::optional<CharacterMeshData::Material> CharacterMeshRenderer::SlotColors(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) return std::nullopt;
    // The last block for the slot wins, as a later override replaces an earlier one.
    for (auto it = propertyBlocks.rbegin(); it != propertyBlocks.rend(); ++it)
        if (it->slot == index) return CharacterMeshData::Material{it->_BaseColor, it->_HColor};
    if (index < static_cast<int>(materials.size())) return materials[static_cast<size_t>(index)];
    return std::nullopt;
}

// The look is matched by the object's name, so a name that none of the children has hides them
// all.
void CharacterMeshRenderer::ApplyLook() {
    for (auto& ref : looks)
        if (engine::GameObject* g = ref.Get()) g->SetActive(g->name() == sharedMesh);
}

void CharacterMeshRenderer::ApplyColors() {
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        std::optional<CharacterMeshData::Material> c = SlotColors(i);
        // Nothing is painted here, so the shapes keep the colours they have at this moment.
        if (!c) continue;
        for (auto& r : slots[static_cast<size_t>(i)].baseRenderers)
            if (engine::ShapeRenderer* s = r.Get()) s->color = c->_BaseColor;
        for (auto& r : slots[static_cast<size_t>(i)].highlightRenderers)
            if (engine::ShapeRenderer* s = r.Get()) s->color = c->_HColor;
    }
}

}  // namespace sakanova
