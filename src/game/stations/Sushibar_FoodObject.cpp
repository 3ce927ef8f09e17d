/*
 * Fills, flies and empties one dish slot. SetDish takes a plate and pieces from the pool and hangs
 * them on the holders; the flight calls then move only the carrier, so the dish travels as one.
 * SetEat hands the items to the caller and leaves the slot ready for the next dish. ShowDish and
 * SetEat rely on the plate being first in m_pickupObjects. Without a carrier, the flight and
 * callback calls do nothing.
 */
#include "game/stations/Sushibar_FoodObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Reflect.h"
#include "game/data/DataManager.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_FoodObject)

namespace {
const engine::Quat kIdentity(1, 0, 0, 0);

// Resets the whole local pose, so the item sits exactly on its holder whatever position, turn or
// scale it had before.
void PutUnder(PickupObject* item, engine::Transform* parent) {
    engine::Transform* t = item->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(engine::Vec3(0));
    t->SetLocalRotation(kIdentity);
    t->SetLocalScale(engine::Vec3(1));
}
}  // namespace

void Sushibar_FoodObject::Reflect(engine::FieldTable<Sushibar_FoodObject>& t) {
    t.Field("m_rotateObject", &Sushibar_FoodObject::m_rotateObject);
    t.Field("m_moveObject", &Sushibar_FoodObject::m_moveObject);
    t.Field("m_sushiParents", &Sushibar_FoodObject::m_sushiParents);
}

engine::Transform* Sushibar_FoodObject::RotateObject() const {
    engine::Transform* r = m_rotateObject.Get();
    return r ? r : transform();
}

engine::Transform* Sushibar_FoodObject::HolderOf(int h) const {
    if (h >= 0 && h < static_cast<int>(m_sushiParents.size()))
        if (engine::Transform* t = m_sushiParents[static_cast<size_t>(h)].Get()) return t;
    if (PickupObject* carrier = m_moveObject.Get()) return carrier->transform();
    return RotateObject();
}

// Expects an emptied slot, because the new items are appended to m_pickupObjects. The type is set
// before the pool is looked up, so the slot counts as filled even when there is no pool to supply
// a plate.
void Sushibar_FoodObject::SetDish(PickupObjectType type, bool showPlate) {
    SushiType = type;
    // Other types set the angle back to zero, which undoes the turn a previous Sushi07 left on
    // this slot.
    RotateObject()->SetLocalEulerAngles(type == PickupObjectType::Sushi07 ? engine::Vec3(0, 45, 0)
                                                                          : engine::Vec3(0));
    PickupObjectManager* pool = PickupObjectManager::TryInstance();
    if (!pool) return;
    if (PickupObject* plate = pool->CreatePickupObject(PickupObjectType::Dish)) {
        PutUnder(plate, HolderOf(PlateHolder));
        m_pickupObjects.push_back(plate);
        ShowDish(showPlate);
    }
    const DataManager* data = DataManager::TryInstance();
    const SushiData* sushi = data ? data->GetSushiData(type) : nullptr;
    // A Batch of 2 fills holders 1 and 2, giving the list plate, left, right. Missing sushi data,
    // or a Batch other than 1 or 2, leaves a plate without pieces.
    int batch = sushi ? sushi->Batch : 0;
    std::vector<int> holders;
    if (batch == 1) holders = {PieceSingle};
    if (batch == 2) holders = {PieceLeft, PieceRight};
    for (int h : holders)
        if (PickupObject* piece = pool->CreatePickupObject(type)) {
            PutUnder(piece, HolderOf(h));
            m_pickupObjects.push_back(piece);
        }
}

void Sushibar_FoodObject::ShowDish(bool show) {
    if (m_pickupObjects.empty() || !m_pickupObjects.front()) return;
    m_pickupObjects.front()->gameObject()->SetActive(show);
}

void Sushibar_FoodObject::SetFly(const engine::Vec3& start, float duration) {
    PickupObject* carrier = m_moveObject.Get();
    if (!carrier) return;
    carrier->SetTargetTransform(RotateObject());
    carrier->transform()->SetPosition(start);
    carrier->SetFly(FlyPreset::BarLocal(duration));
}

void Sushibar_FoodObject::SetFlyWorld(const engine::Vec3& start, const engine::Quat& rotation) {
    PickupObject* carrier = m_moveObject.Get();
    if (!carrier) return;
    carrier->SetTargetTransform(RotateObject());
    carrier->transform()->SetPositionAndRotation(start, rotation);
    carrier->SetFly(FlyPreset::BarWorld());
}

void Sushibar_FoodObject::SetCallback(std::function<void(Sushibar_FoodObject*)> callback) {
    PickupObject* carrier = m_moveObject.Get();
    if (!carrier) return;
    // Wrapping an empty function would give the carrier a callback that throws when called, so it
    // is cleared instead.
    if (!callback) {
        carrier->SetCallback(nullptr);
        return;
    }
    // The slot is held by reference and looked up on landing, so a flight that outlives its slot
    // calls nothing.
    engine::ObjectRef<Sushibar_FoodObject> self(this);
    carrier->SetCallback([self, callback = std::move(callback)](PickupObject*) {
        if (Sushibar_FoodObject* slot = self.Get()) callback(slot);
    });
}

// The slot forgets the items, and the caller takes them over. The rail layer is not touched here,
// so the caller has to switch it.
std::vector<PickupObject*> Sushibar_FoodObject::SetEat(engine::Transform* eatPoint, bool fly) {
    std::vector<PickupObject*> foods = std::move(m_pickupObjects);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_pickupObjects.clear();
    SushiType = PickupObjectType::None;
    if (foods.empty() || !foods.front()) return foods;
    PickupObject* plate = foods.front();
    // Pieces go under the plate before the plate changes parent; otherwise they would stay behind
    // on the slot's holders.
    for (size_t i = 1; i < foods.size(); ++i)
        if (foods[i]) foods[i]->transform()->SetParent(plate->transform(), true);
    plate->transform()->SetParent(eatPoint, true);
    if (!fly) {
        plate->transform()->SetLocalPosition(engine::Vec3(0));
        plate->transform()->SetLocalRotation(kIdentity);
    }
    return foods;
}

engine::Vec3 Sushibar_FoodObject::MoveObjectPosition() const {
    PickupObject* carrier = m_moveObject.Get();
    return carrier ? carrier->transform()->position() : RotateObject()->position();
}

sakanova::PickupObjectState Sushibar_FoodObject::PickupObjectState() const {
    PickupObject* carrier = m_moveObject.Get();
    return carrier ? carrier->PickupObjectState() : sakanova::PickupObjectState::Idle;
}

void Sushibar_FoodObject::SetRailLayer(bool filled) {
    gameObject()->SetLayer(
        static_cast<int>(filled ? engine::Layer::RailObject : engine::Layer::RailObject_Blank));
}

}  // namespace sakanova
