/*
 * Gives the properties that describe the shape the text names under which the field table knows
 * them, and registers the component type.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/scene/Reflect.h"

namespace sakanova::engine {

void ShapeRenderer::Reflect(FieldTable<ShapeRenderer>& t) {
    t.Field("shape", &ShapeRenderer::shape);
    t.Field("color", &ShapeRenderer::color);
    t.Field("size", &ShapeRenderer::size);
    t.Field("offset", &ShapeRenderer::offset);
    t.Field("visible", &ShapeRenderer::visible);
}

SAKANOVA_REGISTER_COMPONENT(ShapeRenderer)

}  // namespace sakanova::engine
