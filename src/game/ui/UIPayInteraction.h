#pragma once
// The price panel of a station spot: the station's picture and name over the price.
#include <string>
#include <vector>

#include "game/ui/UIPay.h"

namespace sakanova {

class UIPayInteraction : public UIPay {
    SAKANOVA_COMPONENT(UIPayInteraction)
  public:
    std::string Picture;
    std::string Name;
    int NameId = 0;

    static void Reflect(engine::FieldTable<UIPayInteraction>& t);

    // By the station's tag ("Fishing", "Counter", ...); another tag changes nothing.
    void SetImage(const std::string& tag);
    // True for the tags that have a picture and a name.
    static bool HasImage(const std::string& tag);
    // Every station picture the panel may show.
    static std::vector<std::string> Pictures();
};

}  // namespace sakanova
