/*
 * Runs three countdowns in Update while GenerateNPC is on: one spawns customers, one redraws the
 * customer cap and one brings the VIP guest. A figure comes from a pool or a template and is
 * tracked in m_useNpcList, customers also in m_useList and m_customerList; the matching Return
 * method undoes this and deactivates it. The kind of a staff figure is kept in m_npcType by object
 * id, and StaffOf and Clear know a VIP guest by the lack of an entry there. The boost in m_speed
 * reaches active figures through BuffReceiver and later ones when they are taken out.
 */
#include "game/characters/NPCGenerateManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/PathController.h"
#include "game/characters/ServingController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/characters/VIPController.h"
#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/core/TemplateSpawner.h"
#include "game/data/DataManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/progress/Interaction.h"
#include "game/progress/PayToOpen.h"
#include "game/seating/VisitLine.h"
#include "game/stage/Stage.h"
#include "game/stations/WorkerSeat.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(NPCGenerateManager)

namespace {

// Null when no engine is running; callers then fall back to a fixed choice instead of a random
// one.
engine::Random* Rng() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->random() : nullptr;
}

// Random floats include both ends of the range.
float RangeInclusive(const engine::Range& r) {
    engine::Random* rng = Rng();
    // An empty or reversed range yields its lower field r.x. For {3, 6}, a random value of 0.5
    // gives 3 + 3 * 0.5 = 4.5.
    if (!rng || r.y <= r.x) return r.x;
    return r.x + (r.y - r.x) * rng->Value();
}

// Drops the entries of one figure and, in the same pass, those whose object no longer exists. A
// figure that is not listed is no error, so the Return methods can call this on every list without
// checking first.
template <class T>
void EraseRef(std::vector<engine::ObjectRef<T>>& list, const void* figure) {
    std::erase_if(list, [figure](const engine::ObjectRef<T>& r) { return !r.Get() || r.Get() == figure; });
}

// Clothes for customers when the manager was given none: a street of different people.
const std::vector<NPCColor>& DefaultCustomerColors() {
    // Built on the first call and kept for the life of the program, so the pointer PickColor
    // returns into it stays valid.
    static const std::vector<NPCColor> colors = {
        {{0.85f, 0.33f, 0.31f, 1}, {0.95f, 0.85f, 0.6f, 1}},
        {{0.26f, 0.52f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}},
        {{0.4f, 0.7f, 0.35f, 1}, {0.3f, 0.25f, 0.2f, 1}},
        {{0.95f, 0.75f, 0.25f, 1}, {0.4f, 0.3f, 0.6f, 1}},
        {{0.6f, 0.4f, 0.75f, 1}, {0.95f, 0.9f, 0.8f, 1}},
        {{0.3f, 0.3f, 0.35f, 1}, {0.85f, 0.2f, 0.25f, 1}},
        {{0.95f, 0.55f, 0.7f, 1}, {0.35f, 0.35f, 0.5f, 1}},
        {{0.2f, 0.65f, 0.65f, 1}, {0.95f, 0.95f, 0.7f, 1}},
    };
    return colors;
}

// The result points into the given vector, so it must be used before that vector changes. Null
// means there is no colour to pick, and callers then leave the figure as it is.
const NPCColor* PickColor(const std::vector<NPCColor>& colors) {
    if (colors.empty()) return nullptr;
    engine::Random* rng = Rng();
    int i = rng ? rng->Range(0, static_cast<int>(colors.size())) : 0;
    return &colors[static_cast<size_t>(i)];
}

void ReflectColor(engine::FieldTable<NPCColor>& s) {
    s.Field("MainColor", &NPCColor::MainColor);
    s.Field("HighlightColor", &NPCColor::HighlightColor);
}

PathController* StagePath() {
    Stage* stage = Stage::Of(nullptr);
    return stage ? stage->PathManager() : nullptr;
}

}  // namespace

// Only the editor values are registered. Timers, pools and active lists are runtime state and stay
// out of the table.
void NPCGenerateManager::Reflect(engine::FieldTable<NPCGenerateManager>& t) {
    t.Field("m_npcObject", &NPCGenerateManager::m_npcObject);
    t.Field("m_vipObject", &NPCGenerateManager::m_vipObject);
    t.Field("m_hireNPCObject", &NPCGenerateManager::m_hireNPCObject);
    t.Field("m_servingNPCObject", &NPCGenerateManager::m_servingNPCObject);
    t.Field("m_generateTime", &NPCGenerateManager::m_generateTime);
    t.Field("m_customerCountRefreshTime", &NPCGenerateManager::m_customerCountRefreshTime);
    t.StructList("npcColors", &NPCGenerateManager::npcColors, ReflectColor);
    t.StructList("m_hireNPCColors", &NPCGenerateManager::m_hireNPCColors, ReflectColor);
    t.StructList("m_partTimeHireNPCColors", &NPCGenerateManager::m_partTimeHireNPCColors, ReflectColor);
    t.Field("VIPGenerateTime", &NPCGenerateManager::VIPGenerateTime);
}

void NPCGenerateManager::Load(std::function<void()> done) {
    // Started once after the first stage load; it has nothing to wait for.
    (void)done;
    AddBuffReceiver();
}

void NPCGenerateManager::AddBuffReceiver() {
    BuffManager* buff = BuffManager::instance();
    if (!buff) return;
    buff->RemoveBuffReceiver(this);
    // The receiver is keyed by this and also captures it, so the same pointer removes it again.
    // That removal just before keeps a repeated call from delivering each boost twice.
    buff->AddBuffReceiver(this, [this](BuffType type, float value) { BuffReceiver(type, value); });
    m_listening = true;
}

// Zero is not yet expired, since Update tests for less than zero; the next Update with any elapsed
// time takes both timers below it, which draws the cap and then tries a spawn in the same frame.
void NPCGenerateManager::RefreshTime() {
    m_time = 0;
    m_refreshTime = 0;
    RefreshVIPTime();
}

void NPCGenerateManager::RefreshVIPTime() {
    // Any value of zero or more also restarts a stopped VIP countdown, because Update only counts
    // while m_vipTime is not negative.
    m_vipTime = RangeInclusive(VIPGenerateTime);
}

void NPCGenerateManager::Update() {
    if (!GenerateNPC) return;
    float dt = engine::FrameTime::Delta();
    // The boost shortens the wait between customers only: at m_speed 2 a drawn wait of 4 seconds
    // passes in 2. The cap and VIP timers run on plain frame time.
    m_time -= dt * m_speed;
    m_refreshTime -= dt;

    // A cap of zero is redrawn every frame rather than after the long interval, so customers can
    // start coming as soon as the chair count yields a cap above zero. This step runs before the
    // spawn check so that the check sees the new cap.
    if (m_refreshTime < 0 || m_curCustomerCount == 0) {
        m_refreshTime = RangeInclusive(m_customerCountRefreshTime);
        Stage* stage = Stage::Of(nullptr);
        m_curCustomerCount =
            DataManager::instance()->GetStageCustomerCount(stage ? stage->GetChairCount() : 0);
    }

    if (m_time < 0) {
        // The timer restarts even when the house is full or no route exists, so a place that
        // becomes free is filled at the next expiry, not at once.
        m_time = RangeInclusive(m_generateTime);
        if (static_cast<int>(m_customerList.size()) < m_curCustomerCount) {
            PathController* path = StagePath();
            // The route start is found before a figure is taken, so a stage without customer
            // routes does not activate a customer that has nowhere to go.
            VisitLine* start = path ? path->GetRandomCustomerGenerate() : nullptr;
            if (start)
                if (CustomerContoller* c = CreateCustomerContoller()) c->Initialize(start);
        }
    }

    if (m_vipTime >= 0) {
        m_vipTime -= dt;
        // One guest at a time: the timer then waits for RefreshVIPTime, called when the
        // guest has walked out. The hook is called on a copy, so a listener may replace or
        // clear it while it runs.
        if (m_vipTime < 0) {
            if (OnVIPTime) {
                std::function<void()> hook = OnVIPTime;
                hook();
            } else {
                GenerateVIP();
            }
        }
    }
}

// Returns null for an empty path, a failed spawn or a template without a HumanController; the last
// two are logged. The new object is spawned under this manager's transform, and one without a
// controller is destroyed again.
HumanController* NPCGenerateManager::SpawnFigure(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string error;
    engine::GameObject* go = TemplateSpawner::Spawn(path, transform(), &error);
    if (!go) {
        engine::Log::Write("NPCGenerateManager : cannot make a figure from " + path + " : " + error);
        return nullptr;
    }
    HumanController* figure = go->GetComponent<HumanController>();
    if (!figure) {
        engine::Log::Write("NPCGenerateManager : " + path + " has no figure controller");
        scene()->Destroy(go);
    }
    return figure;
}

// Hands out an active, coloured customer that is already counted, but has no route yet: the caller
// must still call Initialize with a route start, as Update does.
CustomerContoller* NPCGenerateManager::CreateCustomerContoller() {
    CustomerContoller* customer = nullptr;
    // Takes the figure that has been in the pool longest. References to objects that are gone come
    // back null and are discarded until a live one turns up or the pool is empty.
    while (!customer && !m_cacheList.empty()) {
        customer = m_cacheList.front().Get();
        m_cacheList.erase(m_cacheList.begin());
    }
    if (customer) {
        customer->gameObject()->SetActive(true);
    } else {
        customer = dynamic_cast<CustomerContoller*>(SpawnFigure(m_npcObject));
        if (!customer) return nullptr;
    }
    const std::vector<NPCColor>& colors = npcColors.empty() ? DefaultCustomerColors() : npcColors;
    if (const NPCColor* color = PickColor(colors)) customer->SetColor(*color, 0);
    // A figure taken out during a boost must match those already walking, since BuffReceiver only
    // reaches figures active at the moment the boost changes.
    customer->SetSpeed(m_speed);
    m_useList.emplace_back(customer);
    m_useNpcList.emplace_back(customer);
    m_customerList.emplace_back(customer);
    return customer;
}

void NPCGenerateManager::ReturnCustomerContoller(CustomerContoller* customer) {
    if (!customer) return;
    // Erasing before adding keeps one pool entry per customer even if it is returned twice; with
    // two entries the same figure could be handed out to two visits at once.
    EraseRef(m_cacheList, customer);
    m_cacheList.emplace_back(customer);
    EraseRef(m_useList, customer);
    EraseRef(m_customerList, customer);
    EraseRef(m_useNpcList, customer);
    customer->gameObject()->SetActive(false);
}

HumanController* NPCGenerateManager::CreateVIPController() {
    HumanController* vip = nullptr;
    while (!vip && !m_cacheVIPList.empty()) {
        vip = m_cacheVIPList.front().Get();
        m_cacheVIPList.erase(m_cacheVIPList.begin());
    }
    if (vip)
        vip->gameObject()->SetActive(true);
    else if (!(vip = SpawnFigure(m_vipObject)))
        return nullptr;
    vip->SetSpeed(m_speed);
    // No m_npcType entry is made here. That absence keeps the guest out of staff upgrades and
    // speed changes, and sends it to the VIP pool in Clear.
    m_useNpcList.emplace_back(vip);
    return vip;
}

VIPController* NPCGenerateManager::GenerateVIP() {
    GameManager* gm = GameManager::TryInstance();
    Stage* stage = gm ? gm->CurrentStage : nullptr;
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* start = path ? path->GetRandomWorkerGenerate() : nullptr;
    // Both conditions are checked before a figure is taken from the pool. A non-null start also
    // proves that path is not null, so the order of the two tests matters.
    if (!start || !path->GetVIPSeat()) return nullptr;
    HumanController* figure = CreateVIPController();
    auto* vip = dynamic_cast<VIPController*>(figure);
    if (!vip) {
        if (figure) {
            engine::Log::Write("NPCGenerateManager : " + m_vipObject + " has no VIP guest");
            // The figure was already activated and listed by CreateVIPController, so it goes back
            // to the pool rather than staying active without a guest controller.
            ReturnVIPController(figure);
        }
        return nullptr;
    }
    vip->Initialize();
    // A dark suit with gold trim: the guest stands out among the customers.
    NPCColor suit;
    suit.MainColor = engine::Color(0.12f, 0.12f, 0.18f, 1);
    suit.HighlightColor = engine::Color(0.92f, 0.74f, 0.2f, 1);
    vip->SetColor(suit, 0);
    vip->transform()->SetPositionAndRotation(start->transform()->position(), start->transform()->rotation());
    // The navigation agent is moved to the same point as the transform before the guest gets its
    // first target, so that the walk begins at the route start.
    if (engine::NavAgent* ai = vip->m_ai.Get()) ai->Warp(start->transform()->position());
    vip->SetSeatTarget(start);
    return vip;
}

void NPCGenerateManager::ReturnVIPController(HumanController* vip) {
    if (!vip) return;
    EraseRef(m_cacheVIPList, vip);
    m_cacheVIPList.emplace_back(vip);
    EraseRef(m_useNpcList, vip);
    vip->gameObject()->SetActive(false);
}

void NPCGenerateManager::ColorStaff(HumanController* figure, CharacterType npcType, bool partTime) {
    int kind = static_cast<int>(npcType);
    // Kinds outside 1 to 4 keep the colours they have, as does everyone when the chosen palette is
    // empty.
    if (kind < 1 || kind > 4) return;
    const std::vector<NPCColor>& colors = partTime ? m_partTimeHireNPCColors : m_hireNPCColors;
    if (const NPCColor* color = PickColor(colors))
        figure->SetColor(*color, npcType == CharacterType::Fishing ? 2 : 1);
}

HumanController* NPCGenerateManager::HireNPC(CharacterType npcType, bool partTime) {
    HumanController* figure = nullptr;
    // Pools are kept per kind, and the lookup creates an empty one on first use. Servers come from
    // another template than the rest, so a shared pool could hand out a figure with the wrong
    // controller.
    auto& pool = m_cacheWorkerDictionary[npcType];
    while (!figure && !pool.empty()) {
        figure = pool.front().Get();
        pool.erase(pool.begin());
    }
    if (figure)
        figure->gameObject()->SetActive(true);
    else if (!(figure =
                   SpawnFigure(npcType == CharacterType::Serving ? m_servingNPCObject : m_hireNPCObject)))
        return nullptr;
    // Must be recorded before the figure is returned: ReturnHireNPC picks the pool by this entry.
    // It stays while the figure is pooled, which holds because the figure is reused only for the
    // same kind.
    m_npcType[figure->gameObject()->id()] = npcType;
    figure->SetCharacter(npcType);
    figure->SetSpeed(m_speed);
    ColorStaff(figure, npcType, partTime);
    m_useNpcList.emplace_back(figure);
    return figure;
}

void NPCGenerateManager::ReturnHireNPC(HumanController* worker) {
    if (!worker) return;
    // A pooled server heads nowhere: nobody may count on its take.
    if (auto* server = dynamic_cast<ServingWorkerController*>(worker))
        if (ServingController* serving = server->Controller()) serving->Forget(server);
    auto it = m_npcType.find(worker->gameObject()->id());
    // A figure that was never hired through HireNPC has no entry and goes to the pool of the
    // Normal kind.
    CharacterType type = it != m_npcType.end() ? it->second : CharacterType::Normal;
    auto& pool = m_cacheWorkerDictionary[type];
    EraseRef(pool, worker);
    pool.emplace_back(worker);
    EraseRef(m_useNpcList, worker);
    worker->gameObject()->SetActive(false);
}

HumanController* NPCGenerateManager::HirePartTimeNpc(CharacterType characterType) {
    HumanController* figure = HireNPC(characterType, true);
    if (!figure) return nullptr;
    m_parttimeWorkerDictionary[characterType].Reset(figure);

    // Home is the first hire spot of the kind; a stage without one sends them home to the
    // route start they came in by.
    Stage* stage = Stage::Of(nullptr);
    // Every kind other than Fishing and Serving uses the cooking spot.
    const char* key = characterType == CharacterType::Fishing   ? "FishHire_01"
                      : characterType == CharacterType::Serving ? "ServingHire_01"
                                                                : "CookHire_01";
    engine::Transform* spotTransform = stage ? stage->FindTarget(key, nullptr) : nullptr;
    PayToOpen* spot = spotTransform ? spotTransform->gameObject()->GetComponent<PayToOpen>() : nullptr;
    Interaction* interaction = spot ? spot->Interaction() : nullptr;
    engine::Transform* home = interaction ? interaction->transform() : nullptr;

    // Extra staff start at a staff entrance, a little apart from each other.
    PathController* path = StagePath();
    VisitLine* start = path ? path->GetRandomWorkerGenerate() : nullptr;
    engine::Vec3 position = figure->transform()->position();
    engine::Quat rotation = figure->transform()->rotation();
    if (start) {
        engine::Random* rng = Rng();
        // The offset is up to one unit each way on the ground plane: a start at x = 10 gives an x
        // from 9 to 11, while the height stays that of the start. Without a route start the figure
        // keeps the position it already had.
        float dx = rng ? rng->Range(-1.0f, 1.0f) : 0.0f;
        float dz = rng ? rng->Range(-1.0f, 1.0f) : 0.0f;
        engine::Transform* t = start->transform();
        position = t->position() + engine::Vec3(dx, 0, dz);
        rotation = t->rotation();
        if (!home) home = t;
    }
    if (auto* server = dynamic_cast<ServingWorkerController*>(figure)) {
        // The server takes its home position as well as the transform. With neither a hire spot
        // nor a route start, home is null and the figure's current position stands in.
        server->Initialize(home, home ? home->position() : position);
        server->SetPosition(position, rotation);
    } else if (auto* worker = dynamic_cast<HireWorkerController*>(figure)) {
        worker->Initialize(home);
        worker->SetPosition(position, rotation);
    } else {
        figure->transform()->SetPositionAndRotation(position, rotation);
    }
    return figure;
}

bool NPCGenerateManager::IsHirePartTime(CharacterType characterType) const {
    auto it = m_parttimeWorkerDictionary.find(characterType);
    return it != m_parttimeWorkerDictionary.end() && it->second.Get();
}

// Visits active staff of one kind, skipping customers by their class and dead references. The
// visitor must not hire or return figures, because that would change m_useNpcList during the loop.
void NPCGenerateManager::StaffOf(CharacterType type,
                                 const std::function<void(HumanController*)>& visit) const {
    for (const auto& ref : m_useNpcList) {
        HumanController* figure = ref.Get();
        if (!figure || dynamic_cast<CustomerContoller*>(figure)) continue;
        auto it = m_npcType.find(figure->gameObject()->id());
        if (it == m_npcType.end()) continue;  // a VIP guest
        bool serving = it->second == CharacterType::Serving;
        if (type == CharacterType::Serving ? serving : it->second == type) visit(figure);
    }
}

void NPCGenerateManager::UpgradeEffect(CharacterType type, WorkerUpgradeType upgradeType) {
    StaffOf(type, [upgradeType](HumanController* figure) {
        if (Effect* e = EffectManager::instance()->GenerateEffect(EffectType::Upgrade))
            e->Initialize({static_cast<int64_t>(upgradeType), figure->transform()});
    });
}

// Leaves m_speed alone, so the factor covers the staff active now; figures taken out later still
// start with m_speed.
void NPCGenerateManager::SetSpeed(CharacterType type, float boostSpeed) {
    StaffOf(type, [boostSpeed](HumanController* figure) { figure->SetSpeed(boostSpeed); });
}

void NPCGenerateManager::BuffReceiver(BuffType buffType, float value) {
    if (buffType != BuffType::Boost) return;
    // Stored as well as passed on, because it also scales the spawn timer and is given to figures
    // taken out later. Customers are in both lists below and simply receive the same value twice.
    m_speed = value;
    for (const auto& ref : m_useList)
        if (CustomerContoller* c = ref.Get()) c->SetSpeed(value);
    for (const auto& ref : m_useNpcList)
        if (HumanController* figure = ref.Get()) figure->SetSpeed(value);
}

void NPCGenerateManager::LeaveRestaurant(CustomerContoller* customer) {
    // The customer stays in m_useList and m_useNpcList, so boosts and Clear still reach it while
    // it walks out. A new customer may take its place under the cap meanwhile.
    EraseRef(m_customerList, customer);
}

void NPCGenerateManager::Clear() {
    GenerateNPC = false;
    std::vector<engine::ObjectRef<HumanController>> active;
    // The list is moved aside first because ReturnHireNPC and ReturnVIPController erase from
    // m_useNpcList; doing that to the list being looped over would invalidate the loop.
    active.swap(m_useNpcList);
    for (const auto& ref : active) {
        HumanController* figure = ref.Get();
        if (!figure) continue;
        if (auto* customer = dynamic_cast<CustomerContoller*>(figure)) {
            // Only the pool is updated here; the customer lists are emptied in one go after the
            // loop.
            EraseRef(m_cacheList, customer);
            m_cacheList.emplace_back(customer);
            customer->gameObject()->SetActive(false);
        } else if (m_npcType.count(figure->gameObject()->id())) {
            ReturnHireNPC(figure);
        } else {
            ReturnVIPController(figure);
        }
    }
    m_useNpcList.clear();
    m_useList.clear();
    m_customerList.clear();
}

}  // namespace sakanova
