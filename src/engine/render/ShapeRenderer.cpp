#include "engine/render/ShapeRenderer.h"

namespace sakanova::engine {

SAKANOVA_REGISTER_COMPONENT(ShapeRenderer)

}  // namespace sakanova::engine
