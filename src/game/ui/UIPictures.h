#pragma once
// Every picture the interface names by resource path ("Texture/Worker/Fishing"): the staff and
// station panels' pictures, the badges, the thought bubbles and the VIP and ship indicators.
// Each is a PNG file of the content folder under that name; check-content makes sure of it.
#include <string>
#include <vector>

namespace sakanova {

struct UIPictures {
    // The thought bubbles stations and customers show ("Texture/{name}").
    static constexpr const char* kThinkNames[] = {"FishStack", "DishStack", "Counter"};
    static std::vector<std::string> All();
};

}  // namespace sakanova
