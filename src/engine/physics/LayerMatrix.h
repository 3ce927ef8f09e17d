#pragma once
// Which layers' zones and bodies meet (the layers themselves are the engine's fixed list,
// engine/scene/Layer.h). Symmetric: a zone on layer a meets a body on layer b exactly when
// a zone on b would meet a body on a. A zone may narrow this further with its own list.
#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"

namespace sakanova::engine {

class LayerMatrix {
  public:
    LayerMatrix() { m_rows.fill(0xFFFFFFFFu); }  // every layer meets every layer

    void SetCollision(int a, int b, bool meet);
    void SetCollision(Layer a, Layer b, bool meet) {
        SetCollision(static_cast<int>(a), static_cast<int>(b), meet);
    }
    bool Collides(int a, int b) const;
    // Shorthand: the layer meets nothing at all.
    void Isolate(int layer);

  private:
    std::array<uint32_t, kLayerCount> m_rows{};
};

}  // namespace sakanova::engine
