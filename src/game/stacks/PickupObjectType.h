/*
 * Numbers the carried items so that one integer tells both the item and its group, and pairs the
 * numbers with names for lookup by text. PickupObjectManager relies on the numbering: it subtracts
 * the start of a range to get an index into that range's template list.
 */
#pragma once
// Every item that can be carried. The value ranges mean something and code tests ranges:
// [0, 30) raw fish, [30, 50) farm produce, [50, 1000) prepared dishes.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

// A new item takes the next free number in its range, such as 11 after CowMeat, since a gap would
// shift it away from its template. It also needs a name below and a place in the manager's
// spawnable and template lists.
enum class PickupObjectType : int32_t {
    // Lies below 30, so a range test without a lower bound counts it as raw fish.
    None = -1,
    Fish01 = 0,
    Fish02 = 1,
    Fish03 = 2,
    Fish04 = 3,
    Fish05 = 4,
    Fish06 = 5,
    Fish07 = 6,
    Fish08 = 7,
    Lobster = 8,
    Conch = 9,
    CowMeat = 10,
    Radish = 30,
    Branch = 31,
    Sushi01 = 50,
    Sushi02 = 51,
    Sushi03 = 52,
    Sushi04 = 53,
    Sushi05 = 54,
    Sushi06 = 55,
    Sushi07 = 56,
    Sushi08 = 57,
    Eggplant = 58,
    Redradish = 59,
    Tunadish = 60,
    SteamedLobster = 61,
    BakedConch = 62,
    BakedMeat = 63,
    // From here on the values are no list indexes; GetObject matches the ones that have a template
    // by name.
    Dish = 1000,
    Money = 1001,
    Fish = 1002,
    Farm = 1003,
    Tuna = 1004,
    MoneyPayType = 1100
};

// Tables name items by these words.
template <>
struct engine::EnumNames<PickupObjectType> {
    using T = PickupObjectType;
    // The size must match the number of pairs. Too small does not compile; too large adds a pair
    // with a null name and value 0, which is Fish01.
    static constexpr std::array<std::pair<const char*, T>, 34> Entries() {
        return {{{"None", T::None},
                 {"Fish01", T::Fish01},
                 {"Fish02", T::Fish02},
                 {"Fish03", T::Fish03},
                 {"Fish04", T::Fish04},
                 {"Fish05", T::Fish05},
                 {"Fish06", T::Fish06},
                 {"Fish07", T::Fish07},
                 {"Fish08", T::Fish08},
                 {"Lobster", T::Lobster},
                 {"Conch", T::Conch},
                 {"CowMeat", T::CowMeat},
                 {"Radish", T::Radish},
                 {"Branch", T::Branch},
                 {"Sushi01", T::Sushi01},
                 {"Sushi02", T::Sushi02},
                 {"Sushi03", T::Sushi03},
                 {"Sushi04", T::Sushi04},
                 {"Sushi05", T::Sushi05},
                 {"Sushi06", T::Sushi06},
                 {"Sushi07", T::Sushi07},
                 {"Sushi08", T::Sushi08},
                 {"Eggplant", T::Eggplant},
                 {"Redradish", T::Redradish},
                 {"Tunadish", T::Tunadish},
                 {"SteamedLobster", T::SteamedLobster},
                 {"BakedConch", T::BakedConch},
                 {"BakedMeat", T::BakedMeat},
                 {"Dish", T::Dish},
                 {"Money", T::Money},
                 {"Fish", T::Fish},
                 {"Farm", T::Farm},
                 {"Tuna", T::Tuna},
                 {"MoneyPayType", T::MoneyPayType}}};
    }
};

}  // namespace sakanova
