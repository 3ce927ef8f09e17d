/*
 * Gives every carried item a fixed number through one list handed to SAKANOVA_ENUM. The number
 * also sorts the item into its group, so choosing a value for a new item decides how range tests
 * treat it.
 */
#pragma once
// Every item that can be carried. The value ranges mean something and code tests ranges:
// [0, 30) raw fish, [30, 50) farm produce, [50, 1000) prepared dishes.
// Tables name items by these words.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

// The group follows the number and not the word: CowMeat at 10 counts as raw fish, and Eggplant at
// 58 as a prepared dish. None is -1, so a raw fish test needs its lower bound as well. Free
// numbers are 11 to 29, 32 to 49 and 64 to 999.
#define SAKANOVA_PICKUP_OBJECT_TYPES(X) \
    X(None, -1)                         \
    X(Fish01, 0)                        \
    X(Fish02, 1)                        \
    X(Fish03, 2)                        \
    X(Fish04, 3)                        \
    X(Fish05, 4)                        \
    X(Fish06, 5)                        \
    X(Fish07, 6)                        \
    X(Fish08, 7)                        \
    X(Lobster, 8)                       \
    X(Conch, 9)                         \
    X(CowMeat, 10)                      \
    X(Radish, 30)                       \
    X(Branch, 31)                       \
    X(Sushi01, 50)                      \
    X(Sushi02, 51)                      \
    X(Sushi03, 52)                      \
    X(Sushi04, 53)                      \
    X(Sushi05, 54)                      \
    X(Sushi06, 55)                      \
    X(Sushi07, 56)                      \
    X(Sushi08, 57)                      \
    X(Eggplant, 58)                     \
    X(Redradish, 59)                    \
    X(Tunadish, 60)                     \
    X(SteamedLobster, 61)               \
    X(BakedConch, 62)                   \
    X(BakedMeat, 63)                    \
    X(Dish, 1000)                       \
    X(Money, 1001)                      \
    X(Fish, 1002)                       \
    X(Farm, 1003)                       \
    X(Tuna, 1004)                       \
    X(MoneyPayType, 1100)

SAKANOVA_ENUM(PickupObjectType, int32_t, SAKANOVA_PICKUP_OBJECT_TYPES);

}  // namespace sakanova
