#pragma once
// A price board: the picture of a dish on the menu and its price.
#include <string>

#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/core/PickupObjectType.h"

namespace sakanova {

class Menu : public engine::Component {
    SAKANOVA_COMPONENT(Menu)
  public:
    engine::ObjectRef<engine::GameObject> m_menuSprite;
    engine::ObjectRef<engine::WorldText> m_menuPriceText;

    // The picture shown ("Texture/Sushi/<Sprite>") and the price on the board.
    std::string SpriteName;
    int Price = 0;

    // The dish's picture and price: the stage's tuna price for the tuna dish, the sushi
    // table's price otherwise.
    void SetMenu(PickupObjectType sushiType);
    void SetMenu(const std::string& sprite, int price);

    static void Reflect(engine::FieldTable<Menu>& t);
};

}  // namespace sakanova
