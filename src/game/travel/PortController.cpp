#include "game/travel/PortController.h"

#include "engine/scene/Reflect.h"
#include "game/travel/Ship.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PortController)

void PortController::Reflect(engine::FieldTable<PortController>& t) {
    t.Field("m_zone", &PortController::m_zone);
    t.Field("m_npcTransform", &PortController::m_npcTransform);
    t.Field("m_shipObject", &PortController::m_shipObject);
    t.StructList("routes", &PortController::routes, [](engine::FieldTable<ShipRoute>& s) {
        s.Field("Route", &ShipRoute::Route);
        s.Field("BezierCurvePrev", &ShipRoute::BezierCurvePrev);
        s.Field("BezierCurveNext", &ShipRoute::BezierCurveNext);
        s.Field("ChangeEuler", &ShipRoute::ChangeEuler);
        s.Field("PortStay", &ShipRoute::PortStay);
    });
}

sakanova::Ship* PortController::Ship() const {
    return m_useShip.Get();
}

void PortController::GenerateShip(bool free) {
    if (sakanova::Ship* ship = m_useShip.Get()) ship->Initialize(free);
}

}  // namespace sakanova
