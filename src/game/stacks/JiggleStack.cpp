/*
 * Builds and moves the swaying pile a character carries. AddToChain gives the new item a slot,
 * making a spring link and an item holder when the chain is too short, and FixedUpdate then bends
 * the links in use. Links and holders outlive the items, so jiggleList can be longer than
 * stackList.
 */
#include "game/stacks/JiggleStack.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/effects/Jiggle.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

void JiggleStack::Reflect(engine::FieldTable<JiggleStack>& t) {
    t.Inherit<Stack>();
    t.Field("m_tension", &JiggleStack::m_tension);
    t.Field("m_inercia", &JiggleStack::m_inercia);
    t.Field("m_gravity", &JiggleStack::m_gravity);
    t.Field("m_parent", &JiggleStack::m_parent);
}

SAKANOVA_REGISTER_COMPONENT(JiggleStack)

void JiggleStack::Initialize(engine::Transform* parent) {
    m_parent = parent;
    stackList.clear();
}

void JiggleStack::AddStack(PickupObject* item, bool direct) {
    AddToChain(item, direct);
}

void JiggleStack::AddToChain(PickupObject* item, bool direct) {
    if (!item) return;
    stackList.push_back(item);
    int n = static_cast<int>(stackList.size());
    // Grows the chain only past its greatest height so far: after a pile of 5 is emptied, five new
    // items reuse the links and a sixth makes one.
    while (static_cast<int>(jiggleList.size()) < n) {
        bool first = jiggleList.empty();
        engine::Transform* parent = first ? StackBase() : jiggleList.back()->transform();
        engine::GameObject* link = scene()->CreateObject("OT", parent);
        engine::Transform* lt = link->transform();
        lt->SetLocalPosition(first ? engine::Vec3(0) : engine::Vec3(0, 0, m_height));
        lt->SetLocalScale(engine::Vec3(1));
        lt->SetLocalEulerAngles(engine::Vec3(0));
        auto* bone = link->AddComponent<Jiggle>();
        bone->Initialize(m_height, m_tension, m_inercia, m_gravity);
        jiggleList.push_back(bone);

        engine::GameObject* holder = scene()->CreateObject("P", lt);
        engine::Transform* ht = holder->transform();
        ht->SetLocalEulerAngles(engine::Vec3(0, -90, 0));
        ht->SetLocalPosition(engine::Vec3(0));
        ht->SetLocalScale(engine::Vec3(1));
        transformList.push_back(ht);
    }
    // A link and its holder are added together, so item n sits in holder n - 1, under link n - 1.
    PutInSlot(item, transformList[n - 1], direct);
}

void JiggleStack::FixedUpdate() {
    engine::Transform* body = m_parent.Get();
    engine::Vec3 forward = body ? body->forward() : transform()->forward();
    int n = std::min(StackCount(), static_cast<int>(jiggleList.size()));
    // Runs from the bottom up because a link hangs from the one below and starts from where that
    // one has just moved.
    for (int i = 0; i < n; ++i) jiggleList[i]->JiggleBoneUpdate(forward);
}

}  // namespace sakanova
