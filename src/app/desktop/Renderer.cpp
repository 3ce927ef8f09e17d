#include "app/desktop/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/desktop/ShapeMesh.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/stacks/PickupObject.h"

namespace sakanova::desktop {

using engine::Mat4;
using engine::Vec3;
using engine::Vec4;

namespace {

// The name of a figure's shadow disc in the body template.
constexpr const char* kShadowName = "Shadow";
// The see-through preview of a station not bought yet: drawn as its edges and a faint glass,
// so it reads as "not built yet" rather than as a solid box the boss walks through.
constexpr const char* kOutlineName = "Outline";
constexpr float kOutlineEdge = 0.05f;  // thickness of an edge, world units
constexpr float kOutlineEdgeAlpha = 0.9f;
constexpr float kOutlineFillAlpha = 0.08f;

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vLocal = aPosition;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProj * world;
}
)";

// Faces are lit from whichever side the camera sees, so flat signs and floors need no
// back faces of their own. A soft shadow is an unlit disc that fades out from its middle.
const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uEye;
uniform float uAmbient;
uniform int uSoft;
out vec4 fragColor;
void main() {
    if (uSoft == 1) {
        float r = length(vLocal.xy);
        float a = uColor.a * (1.0 - smoothstep(0.12, 0.5, r));
        if (a <= 0.002) discard;
        fragColor = vec4(uColor.rgb, a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    float diffuse = max(dot(n, uLightDir), 0.0);
    fragColor = vec4(uColor.rgb * (uAmbient + (1.0 - uAmbient) * diffuse), uColor.a);
}
)";

const Vec4 kSkyColor(0.42f, 0.70f, 0.86f, 1.0f);
const Vec3 kTowardsSun = glm::normalize(Vec3(-0.35f, 1.0f, -0.55f));
constexpr float kAmbient = 0.45f;

// Soft shadows: a figure's is as dark as its body's shadow disc says; an item's fades and
// shrinks the higher it is above the floor (carried piles, dishes on a counter).
constexpr float kShadowLift = 0.015f;  // over the floor, clear of it in the depth buffer
constexpr float kFigureShadowScale = 1.25f;
constexpr float kFigureShadowDarken = 1.6f;
constexpr float kItemShadowDiameter = 0.7f;
constexpr float kItemShadowAlpha = 0.28f;
constexpr float kItemShadowFadeHeight = 3.5f;
constexpr float kItemShadowCell = 0.4f;

// Without a camera in the scene: look down at the middle of the restaurant from behind.
constexpr float kOverviewPitchDegrees = 50.0f;
constexpr float kOverviewDistance = 24.0f;
constexpr float kOverviewFov = 40.0f;

GLuint Compile(GLenum type, const char* source, std::string* error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        *error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

Renderer::~Renderer() {
    Shutdown();
}

bool Renderer::Init(std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(m_program, sizeof log, nullptr, log);
        *error = std::string("shader does not link: ") + log;
        return false;
    }
    m_uModel = glGetUniformLocation(m_program, "uModel");
    m_uViewProj = glGetUniformLocation(m_program, "uViewProj");
    m_uNormal = glGetUniformLocation(m_program, "uNormalMatrix");
    m_uColor = glGetUniformLocation(m_program, "uColor");
    m_uLight = glGetUniformLocation(m_program, "uLightDir");
    m_uEye = glGetUniformLocation(m_program, "uEye");
    m_uAmbient = glGetUniformLocation(m_program, "uAmbient");
    m_uSoft = glGetUniformLocation(m_program, "uSoft");

    m_box = Upload(ShapeMesh::Box());
    m_cylinder = Upload(ShapeMesh::Cylinder(24));
    m_sphere = Upload(ShapeMesh::Sphere(12, 24));
    m_cone = Upload(ShapeMesh::Cone(24));
    m_quad = Upload(ShapeMesh::Quad());
    return true;
}

void Renderer::Shutdown() {
    for (Mesh* m : {&m_box, &m_cylinder, &m_sphere, &m_cone, &m_quad}) {
        if (m->vbo) glDeleteBuffers(1, &m->vbo);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
        *m = Mesh{};
    }
    if (m_program) glDeleteProgram(m_program);
    m_program = 0;
}

Renderer::Mesh Renderer::Upload(const ShapeMesh& data) {
    Mesh m;
    m.count = static_cast<GLsizei>(data.vertices.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(ShapeVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<void*>(offsetof(ShapeVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex),
                          reinterpret_cast<void*>(offsetof(ShapeVertex, normal)));
    glBindVertexArray(0);
    return m;
}

void Renderer::Collect(const engine::ShapeRenderer& shape, const Vec3& eye,
                       std::vector<DrawItem>& out) const {
    const Mat4& world = shape.transform()->localToWorldMatrix();
    Mat4 base = glm::translate(world, shape.offset);
    Vec3 centre = Vec3(base[3]);
    float depth = glm::length(centre - eye);
    auto add = [&](const Mesh& mesh, const Mat4& model) {
        out.push_back({&mesh, model, shape.color, depth});
    };
    const Vec3 s = shape.size;
    switch (shape.shape) {
        case engine::Shape::Box:
            add(m_box, glm::scale(base, s));
            break;
        case engine::Shape::Cylinder:
            add(m_cylinder, glm::scale(base, s));
            break;
        case engine::Shape::Sphere:
            add(m_sphere, glm::scale(base, s));
            break;
        case engine::Shape::Cone:
            add(m_cone, glm::scale(base, s));
            break;
        case engine::Shape::Quad:
            add(m_quad, glm::scale(base, s));
            break;
        case engine::Shape::Capsule: {
            // A body with two round caps, so the ends stay round however tall the capsule is.
            float capHeight = std::min(s.x, s.y);
            float body = std::max(0.0f, s.y - capHeight);
            if (body > 0) add(m_cylinder, glm::scale(base, Vec3(s.x, body, s.z)));
            for (float side : {-0.5f, 0.5f})
                add(m_sphere,
                    glm::scale(glm::translate(base, Vec3(0, side * body, 0)), Vec3(s.x, capHeight, s.z)));
            break;
        }
    }
}

void Renderer::Draw(engine::Scene& scene, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(kSkyColor.r, kSkyColor.g, kSkyColor.b, kSkyColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_drawCount = 0;
    if (width <= 0 || height <= 0) return;

    Mat4 view, proj;
    Vec3 eye;
    engine::Camera* camera = nullptr;
    for (engine::Camera* c : scene.FindObjectsOfType<engine::Camera>())
        if (c->enabled()) {
            camera = c;
            break;
        }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (camera) {
        // The camera's projections for the interface must match the window it is shown in.
        camera->pixelSize = {static_cast<float>(width), static_cast<float>(height)};
        view = camera->ViewMatrix();
        proj = camera->ProjectionMatrix();
        eye = camera->transform()->position();
    } else {
        float pitch = kOverviewPitchDegrees * engine::kDeg2Rad;
        eye = Vec3(0, std::sin(pitch), -std::cos(pitch)) * kOverviewDistance;
        view = glm::lookAtLH(eye, Vec3(0), engine::kUp);
        proj = glm::perspectiveLH_NO(kOverviewFov * engine::kDeg2Rad, aspect, 0.3f, 200.0f);
    }

    const auto listStart = std::chrono::steady_clock::now();
    m_opaque.clear();
    m_transparent.clear();
    m_shadows.clear();
    // A camera whose mask is cleared (the developer panel's switch) draws nothing of the world.
    const bool drawWorld = !camera || camera->cullingMask != 0;
    for (engine::ShapeRenderer* s : scene.FindObjectsOfType<engine::ShapeRenderer>()) {
        if (!drawWorld) break;
        if (!s->enabled() || !s->visible || s->color.a <= 0) continue;
        if (s->shape == engine::Shape::Box && s->gameObject()->name() == kOutlineName) {
            AddOutline(*s, eye);
            continue;
        }
        if (s->gameObject()->name() == kShadowName) {
            AddFigureShadow(*s);
            continue;
        }
        Collect(*s, eye, s->color.a < 1 ? m_transparent : m_opaque);
    }
    if (drawWorld) AddItemShadows(scene);
    // See-through shapes go last, farthest first, so what lies behind them is already drawn.
    std::stable_sort(m_transparent.begin(), m_transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
    m_listSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - listStart).count();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glUseProgram(m_program);
    Mat4 viewProj = proj * view;
    glUniformMatrix4fv(m_uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(m_uLight, 1, glm::value_ptr(kTowardsSun));
    glUniform3fv(m_uEye, 1, glm::value_ptr(eye));
    glUniform1f(m_uAmbient, kAmbient);

    glUniform1i(m_uSoft, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawItems(m_opaque);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Shadows lie on the floor under everything see-through.
    glUniform1i(m_uSoft, 1);
    DrawItems(m_shadows);
    glUniform1i(m_uSoft, 0);
    DrawItems(m_transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void Renderer::AddOutline(const engine::ShapeRenderer& shape, const Vec3& eye) {
    const Mat4 base = glm::translate(shape.transform()->localToWorldMatrix(), shape.offset);
    const float depth = glm::length(Vec3(base[3]) - eye);
    const Vec3 s = shape.size, h = s * 0.5f;
    const float t = kOutlineEdge;
    engine::Vec4 edge(glm::vec3(shape.color), kOutlineEdgeAlpha),
        fill(glm::vec3(shape.color), kOutlineFillAlpha);
    m_transparent.push_back({&m_box, glm::scale(base, s), fill, depth});
    // Four edges along each axis, at the corners of the box's other two.
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            m_transparent.push_back(
                {&m_box, glm::scale(glm::translate(base, Vec3(0, a * h.y, b * h.z)), Vec3(s.x + t, t, t)),
                 edge, depth});
            m_transparent.push_back(
                {&m_box, glm::scale(glm::translate(base, Vec3(a * h.x, 0, b * h.z)), Vec3(t, s.y + t, t)),
                 edge, depth});
            m_transparent.push_back(
                {&m_box, glm::scale(glm::translate(base, Vec3(a * h.x, b * h.y, 0)), Vec3(t, t, s.z + t)),
                 edge, depth});
        }
}

void Renderer::AddFigureShadow(const engine::ShapeRenderer& disc) {
    // The body's shadow disc marks where and how dark; it is drawn soft instead of as a coin.
    const Mat4& world = disc.transform()->localToWorldMatrix();
    Vec3 centre = Vec3(world * Vec4(disc.offset, 1));
    float diameter =
        std::max(disc.size.x * glm::length(Vec3(world[0])), disc.size.z * glm::length(Vec3(world[2])));
    // Spread softly over a wider disc, it needs more darkness to read as the same shadow.
    Vec4 color(Vec3(disc.color), std::min(1.0f, disc.color.a * kFigureShadowDarken));
    AddShadow(centre + Vec3(0, kShadowLift, 0), diameter * kFigureShadowScale, color);
}

void Renderer::AddItemShadows(engine::Scene& scene) {
    // A pile casts one shadow, not one per item stacked in it: one per small patch of floor.
    m_shadowCells.clear();
    for (const PickupObject* item : scene.FindObjectsOfType<PickupObject>()) {
        // The developer panel's shadow switch turns items' shadows off through their shapes.
        if (const auto* shape = item->gameObject()->GetComponentInChildren<engine::ShapeRenderer>())
            if (!shape->castShadows) continue;
        Vec3 p = item->transform()->position();
        int64_t cx = static_cast<int64_t>(std::floor(p.x / kItemShadowCell));
        int64_t cz = static_cast<int64_t>(std::floor(p.z / kItemShadowCell));
        if (!m_shadowCells.insert((cx << 32) ^ (cz & 0xffffffff)).second) continue;
        float height = std::max(0.0f, p.y);
        float fade = 1.0f - std::min(1.0f, height / kItemShadowFadeHeight);
        if (fade <= 0.05f) continue;
        AddShadow(Vec3(p.x, kShadowLift, p.z), kItemShadowDiameter * (0.6f + 0.4f * fade),
                  Vec4(0, 0, 0, kItemShadowAlpha * fade));
    }
}

void Renderer::AddShadow(const Vec3& centre, float diameter, const Vec4& color) {
    // The unit quad stands in the xy plane; laid flat it covers the floor around `centre`.
    Mat4 model = glm::translate(Mat4(1), centre);
    model = glm::rotate(model, glm::radians(90.0f), Vec3(1, 0, 0));
    model = glm::scale(model, Vec3(diameter, diameter, 1));
    m_shadows.push_back({&m_quad, model, color, 0});
}

void Renderer::DrawItems(const std::vector<DrawItem>& items) {
    for (const DrawItem& item : items) {
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(m_uModel, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(m_uNormal, 1, GL_FALSE, glm::value_ptr(normal));
        glUniform4fv(m_uColor, 1, glm::value_ptr(item.color));
        glBindVertexArray(item.mesh->vao);
        glDrawArrays(GL_TRIANGLES, 0, item.mesh->count);
        ++m_drawCount;
    }
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const size_t stride = static_cast<size_t>(width) * 3;
    std::vector<uint8_t> bottomUp(stride * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom; image files from the top.
    std::vector<uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + stride * static_cast<size_t>(height - 1 - y), stride,
                    topDown.data() + stride * static_cast<size_t>(y));
    return topDown;
}

}  // namespace sakanova::desktop
