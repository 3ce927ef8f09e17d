#pragma once
// The port: sails one ship along an authored curve into the port and out again.
//
// The route is a chain of points with Bezier handles, sampled once at set-up into short
// straight pieces; the ship moves along them at a fixed speed, stops at a stay point until
// it has handed over its tuna, sails on past the last point, and comes again after a random
// pause. Before the port is opened the ship stays hidden and no timer runs.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"

namespace sakanova {

class Ship;

class PortController : public engine::Component {
    SAKANOVA_COMPONENT(PortController)
  public:
    struct ShipRoute {
        engine::ObjectRef<engine::Transform> Route;
        engine::ObjectRef<engine::Transform> BezierCurvePrev;
        engine::ObjectRef<engine::Transform> BezierCurveNext;
        bool ChangeEuler = false;  // from here on the ship faces against its travel
        bool PortStay = false;     // the ship stops here and waits
    };

    // ---- editor values ----
    engine::ObjectRef<engine::GameObject> m_zone;  // shown while the ship waits at port
    engine::ObjectRef<engine::Transform> m_npcTransform;
    std::string m_shipObject;  // the ship template
    std::vector<ShipRoute> routes;

    // ---- state ----
    bool reverseDirection = false;
    engine::ObjectRef<sakanova::Ship> m_useShip;
    float m_generateTime = 0;
    int m_step = 0;                   // the next route point to reach
    std::vector<float> m_lengthList;  // path length at each route point, the first 0
    int m_pointStep = 0;              // the next sample
    std::vector<float> m_pointLengthList;
    std::vector<engine::Vec3> m_pointPositionList;

    sakanova::Ship* Ship() const;
    engine::Transform* NPCTransform() const { return m_npcTransform.Get(); }

    // Samples the route, times the first departure and makes the ship, hidden and not in
    // service. Called by the stage at set-up.
    void Initialize();
    // Sends the ship in from the first route point; its tuna is free of a video when `free`.
    // A ship already sailing or at the pier keeps its round.
    void GenerateShip(bool free);
    // Past the last point: hidden until the next departure.
    void ReturnShip();
    // The route's samples: 101 per pair of points, each with the path length up to it.
    void SampleRoute();
    // Where the route's pieces put the ship at path length `length` (clamped to the route).
    engine::Vec3 PointAt(float length) const;

    // One frame of sailing of `dt` seconds (a frame's time, however long).
    void Sail(float dt);
    void Update() override;

    static void Reflect(engine::FieldTable<PortController>& t);

  private:
    void Sail(sakanova::Ship& ship, float dt);
    // Puts the ship at its path length, turning it a little towards where it moved.
    void Place(sakanova::Ship& ship);
    void ShowZone(bool show);
    engine::Vec3 HandleOr(const engine::ObjectRef<engine::Transform>& handle, const ShipRoute& r) const;
};

}  // namespace sakanova
