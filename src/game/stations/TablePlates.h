#pragma once
// The plate places of a table, each with its chair, in the order the chairs were registered
// (a seeded run picks among them the same way every time). Long tables and tuna tables
// serve through them.
#include <cstddef>
#include <utility>
#include <vector>

namespace sakanova {

class ChairSeat;
class ChairSeat_Table;
class Sushibar_FoodObject;

class TablePlates {
  public:
    // A customer sits on the chair and is not eating.
    static bool Waiting(const ChairSeat* chair);
    // A uniform index below `n` from the game's random source.
    static size_t RandomIndex(size_t n);

    void Add(Sushibar_FoodObject* food, ChairSeat_Table* chair);
    ChairSeat_Table* ChairOf(const Sushibar_FoodObject* food) const;
    // An empty plate place, chosen at random, whose chair is waiting; none without one.
    Sushibar_FoodObject* GetBlank() const;
    const std::vector<std::pair<Sushibar_FoodObject*, ChairSeat_Table*>>& All() const { return m_plates; }

  private:
    std::vector<std::pair<Sushibar_FoodObject*, ChairSeat_Table*>> m_plates;
};

}  // namespace sakanova
