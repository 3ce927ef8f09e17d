#pragma once
// Turns the restaurant in play into a fully built one through its save records, the way a
// player's save holds it after the last step of the script: every interaction open, the
// script past its last step, every hire and upgrade at its top level, every chair taken, the
// waiting line full up to the customer cap, the piles stocked. The records are written at
// once; a new session on the same data folder then builds that restaurant from them.
#include <string>

namespace sakanova {

class Stage;

namespace cli {

class FullRestaurantSave {
  public:
    // False with a one-line reason when the restaurant cannot be filled.
    static bool Write(Stage& stage, std::string* error);
};

}  // namespace cli
}  // namespace sakanova
