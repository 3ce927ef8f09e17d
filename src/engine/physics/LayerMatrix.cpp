/*
 * Keeps a row of 32 bits per layer, where bit b of row a says whether a and b meet; SetCollision
 * writes both rows to keep them symmetric, and layers out of range meet nothing.
 */
#include "engine/physics/LayerMatrix.h"

namespace sakanova::engine {

namespace {
bool InRange(int l) {
    return l >= 0 && l < kLayerCount;
}
}  // namespace

void LayerMatrix::SetCollision(int a, int b, bool meet) {
    if (!InRange(a) || !InRange(b)) return;
    if (meet) {
        m_rows[a] |= 1u << b;
        m_rows[b] |= 1u << a;
    } else {
        m_rows[a] &= ~(1u << b);
        m_rows[b] &= ~(1u << a);
    }
}

bool LayerMatrix::Collides(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return false;
    return (m_rows[a] >> b) & 1u;
}

void LayerMatrix::Isolate(int layer) {
    for (int i = 0; i < kLayerCount; ++i) SetCollision(layer, i, false);
}

}  // namespace sakanova::engine
