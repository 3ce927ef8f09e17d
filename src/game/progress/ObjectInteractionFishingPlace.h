#pragma once
// A fishing place by the water: its seat and the kind of fish caught there.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/PickupObjectType.h"
#include "game/progress/ObjectInteraction.h"

namespace sakanova {

class FishingSeat;

class ObjectInteractionFishingPlace : public ObjectInteraction {
    SAKANOVA_COMPONENT(ObjectInteractionFishingPlace)
  public:
    int m_fishingUpgradePlaceLv = 0;
    engine::ObjectRef<sakanova::FishingSeat> m_fishingSeat;
    PickupObjectType m_fishType = PickupObjectType::Fish01;
    // The sign that shows the fish, open or not.
    engine::ObjectRef<engine::GameObject> m_signSpriteRenderer;
    // The picture the sign shows ("Texture/<fish>"), set closed or open so the player sees
    // what the place will catch before buying it.
    std::string SignSprite;

    int FishingPlaceUpgradeLv() const { return m_fishingUpgradePlaceLv; }
    sakanova::FishingSeat* FishingSeat() const;
    PickupObjectType FishType() const { return m_fishType; }

    void Initialize(bool open) override;

    static void Reflect(engine::FieldTable<ObjectInteractionFishingPlace>& t);
};

}  // namespace sakanova
