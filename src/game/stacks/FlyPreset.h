#pragma once
// The arguments of an item's arcing flight, one named set per use, so every hand-over in
// the restaurant flies the same way.
namespace sakanova {

struct FlyPreset {
    bool parentChange = true;    // fly in the stage's space (false: stay under the current parent)
    float addFlyHeight = 1;      // cruise height above the higher of start and target
    float flyHeightCurve = 3;    // extra height of the arc at its middle
    float curveMoveTime = 0.6f;  // seconds of the horizontal leg

    // Between a pile and a carrier, a caught fish, a harvested crop, a fish onto the chopping
    // board, counter and table money, a tuna off the ship.
    static constexpr FlyPreset HandOver() { return {true, 1, 3, 0.6f}; }
    // A plate from the table to the customer eating it; the seat sets the time.
    static constexpr FlyPreset PlateToCustomer(float seconds) { return {true, 0, 0.5f, seconds}; }
    // A money bundle paid into a pay-to-open spot.
    static constexpr FlyPreset PayToOpen() { return {true, 0, 1, 0.2f}; }
    // A plate flying within the bar's own space; the bar sets the time.
    static constexpr FlyPreset BarLocal(float seconds) { return {false, 0, 1, seconds}; }
    // A plate flying in world space onto the bar.
    static constexpr FlyPreset BarWorld() { return {true, 0, 1, 0.6f}; }
};

}  // namespace sakanova
