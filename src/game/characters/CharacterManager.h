#pragma once
// The figure look table, one entry per CharacterType: the plain look, the fisher, the chef,
// the counter clerk and the serving staff. Stations switch a figure's look when it starts
// working there and back when it leaves.
#include <vector>

#include "engine/scene/ReflectDecl.h"
#include "game/core/CharacterType.h"
#include "game/core/SingletonComponent.h"
#include "game/data/CharacterMeshData.h"

namespace sakanova {

class CharacterMeshRenderer;

class CharacterManager : public SingletonComponent<CharacterManager> {
    SAKANOVA_COMPONENT(CharacterManager)
  public:
    CharacterManager();

    std::vector<CharacterMeshData> characterMeshDatas;

    static void Reflect(engine::FieldTable<CharacterManager>& t);

    // Puts entry `type` on the body: its look and its slot colours. A type the table has no
    // entry for leaves the body as it is.
    void SetCharacter(CharacterMeshRenderer* renderer, CharacterType type) const;
    const CharacterMeshData* Find(CharacterType type) const;
};

}  // namespace sakanova
