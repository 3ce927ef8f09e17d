/*
 * Keeps a tree of local poses and works out world poses on demand. The setters change local values
 * and end in MarkDirty, which stamps the transform and flags its subtree. The world getters go
 * through Recompute, which first brings the parent up to date and then caches matrix, rotation and
 * scale. World setters convert their argument into the parent's space and use the local setters,
 * so there is one path for changes.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace sakanova::engine {

Transform::~Transform() {
    if (m_parent) {
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    for (Transform* c : m_children) c->m_parent = nullptr;
}

int Transform::GetSiblingIndex() const {
    // A root reports 0, the same as a first child.
    if (!m_parent) return 0;
    auto& sib = m_parent->m_children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so a transform counts as a child of itself; a null
    // argument gives false.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a loop
    // The world pose must be read before the links change, while the old parent still defines it.
    // Reading also leaves this transform clean, so the MarkDirty below reaches the descendants
    // instead of returning early.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (m_parent) {
        auto& sib = m_parent->m_children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        if (parent) {
            m_localPosition = parent->InverseTransformPoint(wp);
            m_localRotation = glm::normalize(glm::inverse(parent->rotation()) * wr);
            Vec3 ps = parent->lossyScale();
            // World scale is the product per axis, so dividing undoes it: world 6 under a parent
            // of 2 gives local 3. An axis the parent has flattened to 0 cannot be undone and gets
            // 0.
            m_localScale =
                Vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            m_localPosition = wp;
            m_localRotation = wr;
            m_localScale = ws;
        }
    }
    MarkDirty();
    if (m_owner) m_owner->OnParentChanged();
}

void Transform::SetLocalPosition(const Vec3& p) {
    m_localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // Kept at unit length, so repeated products such as those of Rotate do not drift and bring
    // scale into the matrix.
    m_localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    m_localScale = s;
    MarkDirty();
}

namespace {
// One counter for all transforms: the newest stamp on the chain to the root then changes with
// every change on it, re-parenting included (a sum of per-transform counts could repeat).
uint64_t g_versionStamp = 0;
}  // namespace

void Transform::MarkDirty() {
    // Stamped before the early return, so a second change with no read in between still alters
    // version().
    m_version = ++g_versionStamp;
    // A dirty transform has only dirty descendants: reading any of them cleans it first.
    if (m_dirty) return;
    m_dirty = true;
    for (Transform* c : m_children) c->MarkDirty();
}

uint64_t Transform::version() const {
    uint64_t v = m_version;
    for (const Transform* t = m_parent; t; t = t->m_parent) v = std::max(v, t->m_version);
    return v;
}

void Transform::Recompute() const {
    if (!m_dirty) return;
    // Applied right to left: scale, rotation, then translation. With scale 2, no rotation and
    // position (5,0,0), the local point (1,0,0) lands on (7,0,0).
    Mat4 local = glm::translate(Mat4(1), m_localPosition) * glm::mat4_cast(m_localRotation) *
                 glm::scale(Mat4(1), m_localScale);
    if (m_parent) {
        m_world = m_parent->localToWorldMatrix() * local;
        // Rotation and scale are carried beside the matrix, because uneven scale under a rotation
        // makes a shear from which neither can be read back.
        m_worldRotation = glm::normalize(m_parent->rotation() * m_localRotation);
        m_worldScale = m_parent->lossyScale() * m_localScale;
    } else {
        m_world = local;
        m_worldRotation = m_localRotation;
        m_worldScale = m_localScale;
    }
    m_dirty = false;
}

const Mat4& Transform::localToWorldMatrix() const {
    Recompute();
    return m_world;
}
Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    // GLM stores matrices by column, and the fourth column holds the translation.
    return Vec3(localToWorldMatrix()[3]);
}
Quat Transform::rotation() const {
    Recompute();
    return m_worldRotation;
}
Vec3 Transform::lossyScale() const {
    Recompute();
    return m_worldScale;
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}
void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorldMatrix() * Vec4(p, 1));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1));
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // A target at the transform's own position gives no direction, so the rotation is left as it
    // is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(LookRotation(d, worldUp));
}

}  // namespace sakanova::engine
