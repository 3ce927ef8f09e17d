/*
 * Turns floor and obstacle shapes into world-space triangle soup, and keeps a flat record of each
 * shape beside it. Floors and obstacles go into separate vertex and index arrays that only grow,
 * so indices handed out earlier stay valid. Floor boxes reduce to a quad; boxes and cylinders both
 * end in AddSolid, which also projects the points onto x, z and wraps them in a convex outline.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <cmath>

namespace sakanova::engine {

namespace {

Vec3 Apply(const Mat4& m, const Vec3& p) {
    return Vec3(m * Vec4(p, 1.0f));
}

void Push(std::vector<float>& verts, const Vec3& p) {
    verts.push_back(p.x);
    verts.push_back(p.y);
    verts.push_back(p.z);
}

float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex outline of points on the floor plane (monotone chain), counter-clockwise.
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    // Sorting first is what the chain relies on, and it puts equal points side by side so that
    // unique can drop them. An upright box sends 8 points of which only 4 differ on the floor
    // plane.
    std::sort(p.begin(), p.end(),
              [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // The way back closes the outline; t keeps it from popping the chain already built. For the
    // unit square the first pass leaves (0,0), (1,0), (1,1) and this one adds (0,1) and (0,0)
    // again, so the resize below drops that repeated start.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    return h;
}

// Corners of a box in local space, bottom face first (counter-clockwise from above), then top.
std::vector<Vec3> BoxCorners(const Mat4& world, const Vec3& c, const Vec3& size) {
    Vec3 h = glm::abs(size) * 0.5f;
    const float sx[4] = {-1, 1, 1, -1};
    const float sz[4] = {-1, -1, 1, 1};
    std::vector<Vec3> out;
    // Bottom before top puts corner i + 4 directly above corner i, which the index table in
    // AddObstacleBox depends on.
    for (float sy : {-1.0f, 1.0f})
        for (int i = 0; i < 4; ++i) out.push_back(Apply(world, c + Vec3(sx[i] * h.x, sy * h.y, sz[i] * h.z)));
    return out;
}

}  // namespace

void NavGeometry::AddFloorBox(const Mat4& world, const Vec3& center, const Vec3& size) {
    Vec3 h = glm::abs(size) * 0.5f;
    AddFloorQuad(world, center + Vec3(0, h.y, 0), Vec2(size.x, size.z));
}

void NavGeometry::AddFloorQuad(const Mat4& world, const Vec3& center, const Vec2& size) {
    Vec2 h = glm::abs(size) * 0.5f;
    // Taken before the corners are pushed: with one quad stored there are 12 floats, so base is 4
    // and the new triangles are 4-5-6 and 4-6-7.
    int base = static_cast<int>(m_floorVerts.size() / 3);
    Floor f;
    // In this order the triangles face up (+y) as long as the matrix neither mirrors nor tips the
    // quad over.
    f.corners = {Apply(world, center + Vec3(-h.x, 0, -h.y)), Apply(world, center + Vec3(-h.x, 0, h.y)),
                 Apply(world, center + Vec3(h.x, 0, h.y)), Apply(world, center + Vec3(h.x, 0, -h.y))};
    f.min = f.max = Vec2(f.corners[0].x, f.corners[0].z);
    for (const Vec3& c : f.corners) {
        Push(m_floorVerts, c);
        f.min = glm::min(f.min, Vec2(c.x, c.z));
        f.max = glm::max(f.max, Vec2(c.x, c.z));
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m_floorTris.push_back(base + i);
    m_floors.push_back(f);
}

// Needs at least one point, since the height range starts from the first; tris count from 0 within
// points.
void NavGeometry::AddSolid(const std::vector<Vec3>& points, const std::vector<int>& tris) {
    int base = static_cast<int>(m_obstacleVerts.size() / 3);
    Obstacle o;
    o.minY = points.front().y;
    o.maxY = points.front().y;
    std::vector<Vec2> flat;
    for (const Vec3& p : points) {
        Push(m_obstacleVerts, p);
        flat.emplace_back(p.x, p.z);
        o.minY = std::min(o.minY, p.y);
        o.maxY = std::max(o.maxY, p.y);
    }
    for (int t : tris) m_obstacleTris.push_back(base + t);
    o.footprint = Hull(std::move(flat));
    // Points that fall on one line or one spot have no area on the floor plane. Their triangles
    // stay in the arrays, but no Obstacle is recorded, so the two lists need not match shape for
    // shape.
    if (o.footprint.size() < 3) return;
    o.min = o.max = o.footprint.front();
    for (const Vec2& p : o.footprint) {
        o.min = glm::min(o.min, p);
        o.max = glm::max(o.max, p);
    }
    m_obstacles.push_back(std::move(o));
}

void NavGeometry::AddObstacleBox(const Mat4& world, const Vec3& center, const Vec3& size) {
    // Bottom 0-3, top 4-7; every face as two triangles.
    static const std::vector<int> kTris = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                           1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    AddSolid(BoxCorners(world, center, size), kTris);
}

void NavGeometry::AddObstacleCylinder(const Mat4& world, const Vec3& center, float radius, float height,
                                      int sides) {
    sides = std::clamp(sides, 3, 64);
    float r = std::fabs(radius);
    float h = std::fabs(height) * 0.5f;
    std::vector<Vec3> pts;
    // Bottom ring first, then top, so vertex sides + i stands above vertex i.
    for (float y : {-h, h})
        for (int i = 0; i < sides; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
            pts.push_back(Apply(world, center + Vec3(std::cos(a) * r, y, std::sin(a) * r)));
        }
    std::vector<int> tris;
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        tris.insert(tris.end(), {i, j, sides + j, i, sides + j, sides + i});
        // Both caps are fans from their ring's vertex 0; the two sides touching that vertex are
        // skipped because they would give empty triangles. 16 sides make 14 triangles a cap.
        if (i > 0 && j > 0) tris.insert(tris.end(), {0, j, i, sides, sides + i, sides + j});
    }
    AddSolid(pts, tris);
}

// When nothing was added, min and max are left as the caller had them.
bool NavGeometry::Bounds(Vec3* min, Vec3* max) const {
    bool any = false;
    for (const std::vector<float>* v : {&m_floorVerts, &m_obstacleVerts})
        for (size_t i = 0; i + 2 < v->size(); i += 3) {
            Vec3 p((*v)[i], (*v)[i + 1], (*v)[i + 2]);
            if (!any) {
                *min = *max = p;
                any = true;
            }
            *min = glm::min(*min, p);
            *max = glm::max(*max, p);
        }
    return any;
}

}  // namespace sakanova::engine
