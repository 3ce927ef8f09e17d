/*
 * Adds a seat and a fish type to ObjectInteraction, and works out the sign's picture path from
 * that type when Initialize runs.
 */
#include "game/progress/ObjectInteractionFishingPlace.h"

#include "engine/meta/EnumNames.h"
#include "engine/scene/Reflect.h"
#include "game/stations/FishingSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ObjectInteractionFishingPlace)

sakanova::FishingSeat* ObjectInteractionFishingPlace::FishingSeat() const {
    return m_fishingSeat.Get();
}

void ObjectInteractionFishingPlace::Initialize(bool open) {
    ObjectInteraction::Initialize(open);
    // The name may be null, and appending a null pointer to a std::string is undefined, so an
    // empty name is used instead and the path is then just the folder.
    const char* fish = engine::EnumToName(m_fishType);
    SignSprite = std::string("Texture/") + (fish ? fish : "");
}

void ObjectInteractionFishingPlace::Reflect(engine::FieldTable<ObjectInteractionFishingPlace>& t) {
    t.Inherit<ObjectInteraction>();
    t.Field("m_fishingUpgradePlaceLv", &ObjectInteractionFishingPlace::m_fishingUpgradePlaceLv);
    t.Field("m_fishingSeat", &ObjectInteractionFishingPlace::m_fishingSeat);
    t.Field("m_fishType", &ObjectInteractionFishingPlace::m_fishType);
    t.Field("m_signSpriteRenderer", &ObjectInteractionFishingPlace::m_signSpriteRenderer);
}

}  // namespace sakanova
