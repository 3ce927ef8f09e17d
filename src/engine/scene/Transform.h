#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are
// cached and recomputed lazily after a change anywhere above in the hierarchy.
#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"

namespace sakanova::engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : m_owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject* gameObject() const { return m_owner; }
    Transform* parent() const { return m_parent; }
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const { return m_children.at(i); }
    int GetSiblingIndex() const;

    // With worldPositionStays the object keeps its world pose; otherwise its local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* other) const;

    const Vec3& localPosition() const { return m_localPosition; }
    const Quat& localRotation() const { return m_localRotation; }
    const Vec3& localScale() const { return m_localScale; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 localEulerAngles() const { return EulerFromQuat(m_localRotation); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(QuatFromEuler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(QuatFromEuler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);
    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& eulerDegrees) { SetLocalRotation(m_localRotation * QuatFromEuler(eulerDegrees)); }

    // Changes on every change of the world pose (here or above) so that caches (draw lists,
    // trigger zones) can refresh; never repeats a value for the same transform.
    uint64_t version() const;

  private:
    void MarkDirty();
    void Recompute() const;

    GameObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};

    mutable bool m_dirty = true;
    mutable Mat4 m_world{1};
    mutable Quat m_worldRotation{1, 0, 0, 0};
    mutable Vec3 m_worldScale{1};
    uint64_t m_version = 0;  // stamp of this transform's last change, from one rising counter
};

}  // namespace sakanova::engine
