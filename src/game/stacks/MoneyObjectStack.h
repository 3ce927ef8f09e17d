#pragma once
// A money pile on the floor: bundles paid by customers, laid out in a grid of columns, rows
// and layers. The saved bundle count is the truth; the grid shows as much of it as fits, and
// bundles paid onto a full grid fly to its top and vanish while still being counted. Only the
// boss collects: standing in the zone, he takes a growing number of bundles per interval and
// each take credits exactly the bundles it removes from the saved count.
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "game/stacks/Direction.h"
#include "game/stacks/ObjectStack.h"

namespace sakanova {

class PlayerController;

class MoneyObjectStack : public ObjectStack {
    SAKANOVA_COMPONENT(MoneyObjectStack)
  public:
    // ---- editor values ----
    Direction m_direction = Direction::Up;      // layers, spaced by m_height
    Direction m_direction2 = Direction::Right;  // columns
    float m_height2 = 0.75f;
    Direction m_direction3 = Direction::Forward;  // rows
    float m_height3 = 0.35f;
    engine::IntRange m_stackColumRow{1, 1};  // columns, rows of one layer
    int m_moneyStackHeight = 60;             // layers
    int m_moneyObjectStackNo = -1;           // −1 the counter pile, 0 and up numbered piles

    // ---- state ----
    int m_stackCount = 0;  // grid size, fixed when the grid is made
    float m_curMoneyPickupIncreaseTime = 0;
    std::vector<PickupObject*> overStackList;  // bundles still flying onto the full grid

    int MoneyObjectStackNo() const { return m_moneyObjectStackNo; }
    void SetMoneyObjectStackNo(int no) { m_moneyObjectStackNo = no; }
    bool Max() const override { return false; }
    int RemainCount() const override;
    // With `direct`: snaps into its grid slot (a bundle beyond a full grid goes straight back
    // to the pool). Otherwise only its target slot is set; the caller flies it.
    void AddStack(PickupObject* item, bool direct) override;
    // A bundle paid onto the full grid: it flies to the i-th slot down from the top and is
    // returned to the pool when it lands.
    void SetTargetObject(PickupObject* item, int i);

    // Makes the grid's slots (once): layer by layer, row by row, column by column.
    void BuildGrid();
    // Where grid slot n sits in the world.
    engine::Vec3 SlotPosition(int n) const;
    // The saved bundle count of this pile.
    int SavedCount() const;
    // Rebuilds the visible pile from the save (no more than the grid holds).
    void LoadMoneyStack();
    // A payment of `payment` money from `from`: payment / MoneyPerBundle bundles fly in (onto
    // the full grid when there is no room) and the save counts them. Returns the bundles.
    int PayMoney(int payment, const engine::Vec3& from);

    void Awake() override;
    void OnTriggerEnter(engine::TriggerBody* body) override;
    void OnTriggerExit(engine::TriggerBody* body) override;
    // The boss's collecting.
    void Update() override;

    static void Reflect(engine::FieldTable<MoneyObjectStack>& t);

  private:
    // One take: up to k bundles glide to the boss; returns the bundles credited.
    int Take(PlayerController* player);
    static void RefreshMoneyDisplay();
    static engine::Transform* HeadOf(PlayerController* player);
    void FlyToPlayer(PickupObject* item, engine::Transform* head);
};

}  // namespace sakanova
