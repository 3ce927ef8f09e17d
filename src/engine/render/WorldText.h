#pragma once
// A text shown in the world above an object (the price over a customer who ate). The desktop
// draws it facing the camera; with a lifetime it rises by `rise` and fades out over it.
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

class WorldText : public Component {
    SAKANOVA_COMPONENT(WorldText)
  public:
    std::string text;
    Vec4 color{1, 1, 1, 1};
    float fontSize = 0.4f;  // height of a line in world units
    Vec3 offset{0, 0, 0};   // from the object's origin
    float lifetime = 0;     // seconds to rise and fade; 0 stays as it is
    float rise = 0.5f;      // world units risen over the lifetime
    bool visible = true;

    static void Reflect(FieldTable<WorldText>& t);

    // Starts the rise and fade again from the beginning.
    void Restart();
    float age() const { return m_age; }
    // Where and how opaque the text is now.
    Vec3 CurrentOffset() const;
    float CurrentAlpha() const;

    void Awake() override;
    void Update() override;

  private:
    float m_age = 0;
};

}  // namespace sakanova::engine
