#pragma once
// A thought bubble over a station or a customer saying what it waits for: a picture by name
// ("FishStack" a full catch pile, "DishStack" a full plate pile, "Counter" a bill to take).
#include <string>

#include "game/ui/UIIndicator.h"

namespace sakanova {

class UIIndicatorThink : public UIIndicator {
    SAKANOVA_COMPONENT(UIIndicatorThink)
  public:
    UIIndicatorThink() { offset = 120; }

    static void Reflect(engine::FieldTable<UIIndicatorThink>& t);

    // The picture at "Texture/{name}".
    void SetImage(const std::string& name) { m_thinkImage = "Texture/" + name; }
    const std::string& ThinkImage() const { return m_thinkImage; }

  private:
    std::string m_thinkImage;
};

}  // namespace sakanova
