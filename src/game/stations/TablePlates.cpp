/*
 * Keeps plate and chair pairs in a plain list and answers lookups by walking it, which preserves
 * registration order for the random pick.
 */
#include "game/stations/TablePlates.h"

#include "engine/Engine.h"
#include "engine/math/Range.h"
#include "game/seating/ChairSeat_Table.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

bool TablePlates::Waiting(const ChairSeat* chair) {
    return chair && chair->Sit && chair->HasCustomer() && !chair->Eat;
}

// `n` must be above 0, which callers ensure by checking for an empty list first; without an engine
// the first entry is taken.
size_t TablePlates::RandomIndex(size_t n) {
    engine::Engine* e = engine::Engine::Current();
    return e ? static_cast<size_t>(e->random().Range(0, static_cast<int>(n))) : 0;
}

void TablePlates::Add(Sushibar_FoodObject* food, ChairSeat_Table* chair) {
    // A plate already listed keeps its first chair, so registering twice is harmless.
    if (food && chair && !ChairOf(food)) m_plates.emplace_back(food, chair);
}

ChairSeat_Table* TablePlates::ChairOf(const Sushibar_FoodObject* food) const {
    for (const auto& [f, chair] : m_plates)
        if (f == food) return chair;
    return nullptr;
}

Sushibar_FoodObject* TablePlates::GetBlank() const {
    std::vector<Sushibar_FoodObject*> blank;
    for (const auto& [food, chair] : m_plates)
        if (food->IsEmpty() && Waiting(chair)) blank.push_back(food);
    if (blank.empty()) return nullptr;
    return blank[RandomIndex(blank.size())];
}

}  // namespace sakanova
