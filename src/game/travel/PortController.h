#pragma once
// The port: sails one ship along an authored curve into the port and out again.
#include <string>
#include <vector>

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

    sakanova::Ship* Ship() const;
    engine::Transform* NPCTransform() const { return m_npcTransform.Get(); }

    // Samples the route and prepares the ship, hidden. Sailing joins with the port.
    void Initialize() {}
    // Sends the ship in; its tuna is free of a video when `free`.
    void GenerateShip(bool free);

    static void Reflect(engine::FieldTable<PortController>& t);
};

}  // namespace sakanova
