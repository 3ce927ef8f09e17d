#pragma once
// A figure that walks the stage's navmesh: give it a destination and it plans a path around
// obstacles, steers round other walking figures, turns to face where it goes and reports when
// it has arrived. The crowd of the scene's NavWorld moves it once a frame.
//
// The object's transform stays the truth: whoever moves the figure (a chair seating it, a
// station putting it at its work point) simply sets the transform, and the agent carries on
// from there. While the agent may not move (`isStopped`) it leaves the transform alone and
// other figures walk past it as if it were not there.
//
// Without a NavWorld, or when the figure stands far from any walkable floor, it walks in a
// straight line to its destination, so a figure is never stuck for want of a navmesh.
#include <memory>
#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova::engine {

class NavCrowd;

class NavAgent : public Component {
    SAKANOVA_COMPONENT(NavAgent)
  public:
    float speed = 3.5f;           // most units per second
    float angularSpeed = 540.0f;  // degrees per second the figure turns towards where it walks
    float acceleration = 20.0f;   // units per second squared
    float stoppingDistance = 0.1f;
    float radius = 0.3f;  // how close other walking figures come
    float height = 1.8f;
    bool isStopped = false;      // "may not move": the figure stays where it is put
    bool avoidance = true;       // steer round other walking figures
    bool updateRotation = true;  // face the direction of walking
    // While it may not move, the walking figures steer round it and never stand inside it (a
    // seated figure). Set by the figure's state, not a template field.
    bool blocksWhileStopped = false;

    static void Reflect(FieldTable<NavAgent>& t);

    // The figures' "may move" switch, in their own words.
    bool canMove() const { return !isStopped; }
    void SetCanMove(bool move) { isStopped = !move; }

    // Plans a path there at the next crowd step. Asking again for the same point while on the
    // way changes nothing (the walk is not restarted).
    void SetDestination(const Vec3& target);
    const Vec3& destination() const { return m_destination; }
    bool hasDestination() const { return m_hasDestination; }
    // Forgets the destination; the figure stops where it is.
    void ResetPath();
    // Puts the figure at `position` at once with nothing left to walk (its destination becomes
    // the point itself), optionally facing `rotation`.
    void Warp(const Vec3& position);
    void Warp(const Vec3& position, const Quat& rotation);

    // A destination was asked for and its path is not planned yet.
    bool pathPending() const;
    // Along the path to the destination (a straight-line estimate while the path is pending or
    // the figure may not move); 0 without a destination.
    float remainingDistance() const { return m_remaining; }
    // At the destination, or as close as the floor lets it get (a destination inside an
    // obstacle or on an unreachable island ends at the nearest point it can reach). True
    // without a destination; false while the path is pending.
    bool HasArrived() const { return HasArrived(stoppingDistance); }
    bool HasArrived(float stoppingDistance) const;
    Vec3 velocity() const { return m_velocity; }
    // Walking on the navmesh (false: not yet placed, parked while stopped, or walking straight).
    bool isOnNavMesh() const { return m_crowdIndex >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~NavAgent() override;

  private:
    friend class NavCrowd;
    // The straight walk used when no crowd moves the figure.
    void StepFree(float dt);
    void FaceTowards(const Vec3& direction, float dt);
    void Attach();
    void Detach();

    NavCrowd* m_crowd = nullptr;
    std::weak_ptr<int> m_crowdAlive;  // the crowd may be torn down first
    int m_crowdIndex = -1;            // its walking state in the crowd; -1 while not walking there
    Vec3 m_destination{0};
    bool m_hasDestination = false;
    bool m_requestPending = false;  // asked for, not yet handed to the crowd
    bool m_unreachable = false;     // no floor near the destination: counts as arrived
    int m_failures = 0;
    Vec3 m_lastWritten{0};  // where the crowd last put the transform
    bool m_written = false;
    Vec3 m_velocity{0};
    float m_remaining = 0;
};

}  // namespace sakanova::engine
