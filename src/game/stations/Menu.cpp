/*
 * Finds a dish's picture and price and puts the price on the board. The overload for a dish works
 * out both values, then passes them to the other one, which stores them and writes the text.
 */
#include "game/stations/Menu.h"

#include "engine/scene/Reflect.h"
#include "game/data/DataManager.h"
#include "game/stage/Stage.h"

namespace sakanova {

void Menu::Reflect(engine::FieldTable<Menu>& t) {
    t.Field("m_menuSprite", &Menu::m_menuSprite);
    t.Field("m_menuPriceText", &Menu::m_menuPriceText);
}

SAKANOVA_REGISTER_COMPONENT(Menu)

void Menu::SetMenu(PickupObjectType sushiType) {
    const SushiData* data =
        DataManager::instance() ? DataManager::instance()->GetSushiData(sushiType) : nullptr;
    std::string sprite = "Texture/Sushi/" + (data ? data->Sprite : std::string());
    int price = data ? data->Price : 0;
    // Without a stage the price from the sushi table stands.
    if (sushiType == PickupObjectType::Tunadish)
        if (Stage* stage = Stage::Of(this)) price = stage->GetTunaMoney();
    SetMenu(sprite, price);
}

void Menu::SetMenu(const std::string& sprite, int price) {
    SpriteName = sprite;
    Price = price;
    if (engine::WorldText* text = m_menuPriceText.Get()) text->text = std::to_string(price);
}

}  // namespace sakanova
