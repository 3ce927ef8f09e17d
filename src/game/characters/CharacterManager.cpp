/*
 * Keeps the table of figure looks and dresses figures from it. The constructor fills one entry per
 * CharacterType, in the order of the enum's values. Find turns a type into a position in that
 * list, and SetCharacter passes the entry's look name and slot colours to a CharacterMeshRenderer,
 * which shows and paints them. The position is the only key, so the order of the entries has to
 * match the enum.
 */
#include "game/characters/CharacterManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/characters/CharacterMeshRenderer.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(CharacterManager)

namespace {
using M = CharacterMeshData::Material;
engine::Vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1};
}
}  // namespace

// Slot 0 is the shirt (customers are dyed here), slot 1 the staff uniform (apron, vest), slot 2
// the fisher's hat and jacket. A look that does not show a slot's shapes still colours them, so
// a change of look never leaves an odd colour behind.
CharacterManager::CharacterManager() {
    const M shirt{Rgb(0.95f, 0.95f, 0.93f), Rgb(0.20f, 0.27f, 0.45f)};
    // A row holds the look's name, then slots 0, 1 and 2, each as base colour and highlight.
    // Cooking has the value 2, so the third row dresses the chef; a row put in ahead of it would
    // shift that look and the ones after it.
    characterMeshDatas = {
        {"Normal",
         {shirt,
          {Rgb(0.20f, 0.27f, 0.45f), Rgb(0.95f, 0.95f, 0.93f)},
          {Rgb(0.25f, 0.45f, 0.75f), Rgb(0.95f, 0.95f, 0.93f)}}},
        {"Fishing",
         {{Rgb(0.35f, 0.45f, 0.55f), Rgb(0.95f, 0.95f, 0.93f)},
          {Rgb(0.20f, 0.27f, 0.45f), Rgb(0.95f, 0.95f, 0.93f)},
          {Rgb(0.98f, 0.78f, 0.20f), Rgb(0.90f, 0.45f, 0.15f)}}},
        {"Cooking",
         {shirt,
          {Rgb(0.98f, 0.98f, 0.98f), Rgb(0.80f, 0.15f, 0.15f)},
          {Rgb(0.25f, 0.45f, 0.75f), Rgb(0.95f, 0.95f, 0.93f)}}},
        {"Counter",
         {shirt,
          {Rgb(0.12f, 0.12f, 0.14f), Rgb(0.80f, 0.15f, 0.15f)},
          {Rgb(0.25f, 0.45f, 0.75f), Rgb(0.95f, 0.95f, 0.93f)}}},
        {"Serving",
         {shirt,
          {Rgb(0.15f, 0.42f, 0.30f), Rgb(0.95f, 0.95f, 0.93f)},
          {Rgb(0.25f, 0.45f, 0.75f), Rgb(0.95f, 0.95f, 0.93f)}}},
    };
}

void CharacterManager::Reflect(engine::FieldTable<CharacterManager>& t) {
    t.StructList("characterMeshDatas", &CharacterManager::characterMeshDatas,
                 [](engine::FieldTable<CharacterMeshData>& d) {
                     d.Field("Mesh", &CharacterMeshData::Mesh);
                     d.StructList("CharacterMaterials", &CharacterMeshData::CharacterMaterials,
                                  [](engine::FieldTable<M>& m) {
                                      m.Field("_BaseColor", &M::_BaseColor);
                                      m.Field("_HColor", &M::_HColor);
                                  });
                 });
}

// The pointer leads into the vector, so it holds only until the list is resized or replaced.
const CharacterMeshData* CharacterManager::Find(CharacterType type) const {
    int i = static_cast<int>(type);
    // The list is public and reflected, so its length is checked here instead of assumed: with
    // five entries, type 5 gives null.
    if (i < 0 || i >= static_cast<int>(characterMeshDatas.size())) return nullptr;
    return &characterMeshDatas[static_cast<size_t>(i)];
}

void CharacterManager::SetCharacter(CharacterMeshRenderer* renderer, CharacterType type) const {
    if (!renderer) return;
    const CharacterMeshData* data = Find(type);
    if (!data) {
        engine::Log::Write("CharacterManager : no look for type " + std::to_string(static_cast<int>(type)));
        return;
    }
    renderer->SetSharedMesh(data->Mesh);
    // SetMaterials takes its list by value, so the figure gets a copy and the table entry stays as
    // it is.
    renderer->SetMaterials(data->CharacterMaterials);
}

}  // namespace sakanova
