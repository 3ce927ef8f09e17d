/*
 * Keeps a staff panel's look in step with whether the player can pay. SetValue compares the price
 * with the player's money, SetBuyType stores a changed answer, and ShowBuyState derives the label
 * colour and the video badge from it. The staff picture and the upgrade badge are set separately
 * from the worker and upgrade types.
 */
#include "game/ui/UIPayWorker.h"

#include "engine/scene/Reflect.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

void UIPayWorker::Reflect(engine::FieldTable<UIPayWorker>& t) {
    t.Inherit<UIPay>();
}

SAKANOVA_REGISTER_COMPONENT(UIPayWorker)

void UIPayWorker::Initialize(engine::Transform* followed) {
    UIPay::Initialize(followed);
    InteractionGauge = 0;
    // A new panel has both m_enableBuy and AdsShown false, and SetBuyType(false) would return
    // early. This call is what turns the video badge on for a price that stays out of reach.
    ShowBuyState();
}

void UIPayWorker::SetValue(int money) {
    UIPay::SetValue(money);
    UserDataManager* user = UserDataManager::TryInstance();
    // Exact money is enough: 500 against a price of 500 shows white. Without user data the price
    // counts as out of reach. The answer is not updated when the money changes later, until
    // SetValue or SetBuyType is called again.
    SetBuyType(user && user->Money() >= money);
}

void UIPayWorker::SetBuyType(bool affordable) {
    if (affordable == m_enableBuy) return;
    m_enableBuy = affordable;
    ShowBuyState();
}

void UIPayWorker::ShowBuyState() {
    ValueColor = m_enableBuy ? engine::Vec4(1, 1, 1, 1) : engine::Vec4(1, 0, 0, 1);
    AdsShown = !m_enableBuy;
}

namespace {
using C = CharacterType;
using U = WorkerUpgradeType;
struct Row {
    C staff;
    U upgrade;
    const char* picture;
};
constexpr Row kRows[] = {
    {C::Normal, U::Hire, "Texture/Worker/Player"},
    {C::Normal, U::PlayerSpeedUp, "Texture/Worker/PlayerUpgradeSpeed"},
    {C::Normal, U::PlayerCarryUp, "Texture/Worker/PlayerUpgradeStorage"},
    {C::Fishing, U::Hire, "Texture/Worker/Fishing"},
    {C::Fishing, U::FishingSpeedUp, "Texture/Worker/FishingUpgradeSpeed"},
    {C::Fishing, U::FishingStorageUp, "Texture/Worker/FishingUpgradeStorage"},
    {C::Cooking, U::Hire, "Texture/Worker/Cooking"},
    {C::Cooking, U::CookSpeedUp, "Texture/Worker/CookingUpgradeSpeed"},
    {C::Cooking, U::CookStorageUp, "Texture/Worker/CookingUpgradeStorage"},
    {C::Counter, U::Hire, "Texture/Worker/Counter"},
    {C::Serving, U::Hire, "Texture/Worker/Serving"},
    {C::Serving, U::ServingSpeedUp, "Texture/Worker/ServingUpgradeSpeed"},
    {C::Serving, U::ServingCarryUp, "Texture/Worker/ServingUpgradeStorage"},
};
}  // namespace

void UIPayWorker::SetImage(CharacterType staff, WorkerUpgradeType upgrade) {
    // A pair with no row, such as Counter with a speed upgrade, leaves Picture as it was.
    for (const Row& r : kRows)
        if (r.staff == staff && r.upgrade == upgrade) Picture = r.picture;
}

std::vector<std::string> UIPayWorker::Pictures() {
    std::vector<std::string> out;
    for (const Row& r : kRows) out.emplace_back(r.picture);
    return out;
}

// The result is an index into kBadgePictures, so the numbers here and the order of that array must
// change together.
void UIPayWorker::SetUpgradeType(WorkerUpgradeType upgrade) {
    using U = WorkerUpgradeType;
    switch (upgrade) {
        case U::Hire:
            UpgradeBadge = 0;
            break;
        case U::FishingSpeedUp:
        case U::CookSpeedUp:
        case U::ServingSpeedUp:
        case U::PlayerSpeedUp:
            UpgradeBadge = 1;
            break;
        case U::ServingCarryUp:
        case U::PlayerCarryUp:
            UpgradeBadge = 2;
            break;
        case U::FishingStorageUp:
        case U::CookStorageUp:
            UpgradeBadge = 3;
            break;
        default:
            UpgradeBadge = -1;
            break;
    }
}

}  // namespace sakanova
