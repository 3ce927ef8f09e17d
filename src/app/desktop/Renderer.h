#pragma once
// Draws every visible shape of the scene with one lit-colour shader: a directional sun plus
// ambient light over a sea-blue sky, and soft round shadows under figures and items. Owns all
// GL objects of the world view.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include <epoxy/gl.h>

#include "engine/math/MathTypes.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {
class ShapeRenderer;
}

namespace sakanova::desktop {

class ShapeMesh;

class Renderer {
  public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shader and uploads the unit meshes; needs a current GL 3.3 context.
    bool Init(std::string* error);
    void Shutdown();

    // Clears and draws the scene into the current framebuffer of `width` × `height` pixels,
    // through the scene's camera when it has one, else through the overview camera.
    void Draw(engine::Scene& scene, int width, int height);
    int LastDrawCount() const { return m_drawCount; }
    // CPU seconds the last Draw spent building its draw lists (finding, placing and sorting shapes).
    double LastListSeconds() const { return m_listSeconds; }

    // The framebuffer's colours as RGB rows, top row first (for screenshots).
    static std::vector<uint8_t> ReadPixels(int width, int height);

  private:
    struct Mesh {
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };
    struct DrawItem {
        const Mesh* mesh;
        engine::Mat4 model;
        engine::Vec4 color;
        float depth;
    };
    Mesh Upload(const ShapeMesh& data);
    void Collect(const engine::ShapeRenderer& shape, const engine::Vec3& eye,
                 std::vector<DrawItem>& out) const;
    void DrawItems(const std::vector<DrawItem>& items);
    void AddFigureShadow(const engine::ShapeRenderer& disc);
    // A station's preview as its twelve edges over a faint fill.
    void AddOutline(const engine::ShapeRenderer& shape, const engine::Vec3& eye);
    // A soft disc on the floor under every item in play, on a pile, a station or a carrier.
    void AddItemShadows(engine::Scene& scene);
    void AddShadow(const engine::Vec3& centre, float diameter, const engine::Vec4& color);

    GLuint m_program = 0;
    GLint m_uModel = -1, m_uViewProj = -1, m_uNormal = -1, m_uColor = -1, m_uLight = -1, m_uEye = -1,
          m_uAmbient = -1, m_uSoft = -1;
    Mesh m_box, m_cylinder, m_sphere, m_cone, m_quad;
    std::vector<DrawItem> m_opaque, m_transparent, m_shadows;
    std::unordered_set<int64_t> m_shadowCells;
    int m_drawCount = 0;
    double m_listSeconds = 0;
};

}  // namespace sakanova::desktop
