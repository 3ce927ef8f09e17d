/*
 * Turns a bought staff spot into a worker on the floor or a staff upgrade. OpenAnimation does the
 * work both for a fresh purchase and, called by Initialize with init true, for one restored from
 * the save. An upgrade goes to the Stage; a hire takes a figure from NPCGenerateManager, keeps it
 * in one of two references and places it. A worker bought just now and not put straight at its
 * post is then shown by the camera, with the joystick disabled meanwhile.
 */
#include "game/progress/HireInteraction.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/HireWorkerController.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/characters/PathController.h"
#include "game/characters/PlayerController.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/VisitLine.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void HireInteraction::Reflect(engine::FieldTable<HireInteraction>& t) {
    t.Inherit<Interaction>();
    t.Field("m_npcType", &HireInteraction::m_npcType);
    t.Field("m_workerUpgradeType", &HireInteraction::m_workerUpgradeType);
    t.Field("m_workerUpgradeLv", &HireInteraction::m_workerUpgradeLv);
}

SAKANOVA_REGISTER_COMPONENT(HireInteraction)

namespace {

void Dust(engine::Transform* at) {
    EffectManager* effects = EffectManager::TryInstance();
    Effect* dust = effects ? effects->GenerateEffect(EffectType::BuildDust) : nullptr;
    if (!dust) return;
    dust->transform()->SetPositionAndRotation(at->position(), at->rotation());
    dust->transform()->SetLocalScale(engine::Vec3(0.5f));
    dust->Initialize({});
}

}  // namespace

sakanova::HireWorkerController* HireInteraction::HireWorkerController() const {
    return m_hireWorkerController.Get();
}

sakanova::ServingWorkerController* HireInteraction::ServingWorkerController() const {
    return m_servingWorkerController.Get();
}

HumanController* HireInteraction::HiredWorker() const {
    if (sakanova::HireWorkerController* w = m_hireWorkerController.Get()) return w;
    return m_servingWorkerController.Get();
}

void HireInteraction::Initialize(bool open) {
    Interaction::Initialize(open);
    // Bought in an earlier session: hire or upgrade again, quietly.
    if (open) OpenAnimation(true);
}

void HireInteraction::OpenAnimation(bool init) {
    Interaction::OpenAnimation(init);
    if (m_workerUpgradeType == sakanova::WorkerUpgradeType::None) return;
    if (m_workerUpgradeType != sakanova::WorkerUpgradeType::Hire) {
        if (Stage* stage = Stage::Of(this))
            stage->SetWorkerUpgrade(m_workerUpgradeType, m_workerUpgradeLv, init);
        // Returns before SetActive(false) below, so a spot that grants an upgrade keeps its object
        // active.
        return;
    }
    // An existing worker ends the test at once, so a second call does not hire another figure for
    // the same spot.
    bool hired = HiredWorker() || (m_npcType == CharacterType::Serving ? HireServer(init) : Hire(init));
    if (hired && !init && !VariableManager::instance()->GenerateOnSeat) ShowNewWorker();
    gameObject()->SetActive(false);
}

// Places the worker by one of three rules: a new hire starts at an entrance, one missing from the
// saved positions stands on this spot, and one found there goes back to its numbered post.
bool HireInteraction::Hire(bool init) {
    NPCGenerateManager* generator = NPCGenerateManager::TryInstance();
    HumanController* figure = generator ? generator->HireNPC(m_npcType, false) : nullptr;
    // dynamic_cast passes null through, so the one test below covers a missing generator, a
    // missing figure and a figure of another class.
    auto* worker = dynamic_cast<sakanova::HireWorkerController*>(figure);
    if (!worker) {
        engine::Log::Write("HireInteraction : no hired worker figure for " + gameObject()->name());
        return false;
    }
    m_hireWorkerController = worker;

    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* entrance = path ? path->GetRandomWorkerGenerate() : nullptr;
    // A new worker comes in by a staff entrance, a little apart from the others.
    auto atEntrance = [&] {
        if (!entrance) {
            worker->SetPosition(transform()->position(), transform()->rotation());
            return;
        }
        engine::Random& rng = engine::Engine::Current()->random();
        // Up to one unit either way on the ground plane: an entrance at x 10, z 4 with draws 0.5
        // and -0.25 gives x 10.5, z 3.75.
        float dx = rng.Range(-1.0f, 1.0f);
        float dz = rng.Range(-1.0f, 1.0f);
        engine::Transform* r = entrance->transform();
        worker->SetPosition(r->position() + engine::Vec3(dx, 0, dz), r->rotation());
    };
    bool onSeat = init || VariableManager::instance()->GenerateOnSeat;
    engine::Transform* spot = transform();

    // Runs before the position is set on each path below, so the placement has the last word on
    // where the worker stands.
    worker->Initialize(spot);
    if (!onSeat) {
        atEntrance();
        return true;
    }
    UserDataManager* user = UserDataManager::instance();
    // For a hire, m_workerUpgradeLv is the worker's number within its kind, and it also picks the
    // post below.
    if (!user->IsContainsWorkerPosition(m_npcType, m_workerUpgradeLv)) {
        worker->SetPosition(spot->position(), spot->rotation());
        if (!init) Dust(spot);
        return true;
    }
    // The save had this worker at its post: back at the post of that number if it still stands.
    WorkerSeat* post = nullptr;
    if (stage) {
        if (m_npcType == CharacterType::Counter)
            post = stage->GetCounterSeat(m_workerUpgradeLv);
        else if (m_npcType == CharacterType::Cooking)
            post = stage->GetBlankChefSeat(m_workerUpgradeLv);
        else if (m_npcType == CharacterType::Fishing)
            post = stage->GetBlankFishing(m_workerUpgradeLv);
    }
    // A post that is inactive, itself or through a parent, counts as none, and the worker falls
    // back to atEntrance.
    engine::Transform* point =
        post && post->gameObject()->activeInHierarchy() ? post->NPCTransform() : nullptr;
    if (point)
        worker->SetPosition(point->position(), point->rotation());
    else
        atEntrance();
    return true;
}

// Unlike Hire, this does not look at the saved worker positions: the waiting corner comes from the
// spot and the number alone.
bool HireInteraction::HireServer(bool init) {
    NPCGenerateManager* generator = NPCGenerateManager::TryInstance();
    HumanController* figure = generator ? generator->HireNPC(CharacterType::Serving, false) : nullptr;
    auto* worker = dynamic_cast<sakanova::ServingWorkerController*>(figure);
    if (!worker) {
        engine::Log::Write("HireInteraction : no serving worker figure for " + gameObject()->name());
        // A figure of the wrong class was still handed out by the generator, so it goes back.
        if (figure && generator) generator->ReturnHireNPC(figure);
        return false;
    }
    m_servingWorkerController = worker;

    // Servers wait on the corners around their spot, by their number.
    engine::Transform* spot = transform();
    // Half a unit along each axis. For a spot at x 10, z 4 facing +z with +x to its right, number
    // 1 waits at 9.5, 4.5, number 2 at 10.5, 4.5, number 3 at 9.5, 3.5 and number 4 at 10.5, 3.5.
    engine::Vec3 f = spot->forward() * 0.5f;
    engine::Vec3 r = spot->right() * 0.5f;
    engine::Vec3 home = spot->position();
    switch (m_workerUpgradeLv) {
        case 1:
            home += f - r;
            break;
        case 2:
            home += f + r;
            break;
        case 3:
            home += -f - r;
            break;
        case 4:
            home += r - f;
            break;
        default:
            break;
    }
    // home is handed over even when the server starts at an entrance, since its starting position
    // then differs from its corner.
    worker->Initialize(spot, home);
    if (init || VariableManager::instance()->GenerateOnSeat) {
        worker->SetPosition(home, spot->rotation());
        if (!init) Dust(spot);
        return true;
    }
    Stage* stage = Stage::Of(this);
    PathController* path = stage ? stage->PathManager() : nullptr;
    VisitLine* entrance = path ? path->GetRandomWorkerGenerate() : nullptr;
    if (!entrance) {
        worker->SetPosition(home, spot->rotation());
        return true;
    }
    // A new server comes in by a staff entrance, a little apart from the others.
    engine::Random& rng = engine::Engine::Current()->random();
    float dx = rng.Range(-1.0f, 1.0f);
    float dz = rng.Range(-1.0f, 1.0f);
    engine::Transform* e = entrance->transform();
    worker->SetPosition(e->position() + engine::Vec3(dx, 0, dz), e->rotation());
    return true;
}

void HireInteraction::ShowNewWorker() {
    HumanController* worker = HiredWorker();
    CameraFollow* camera = CameraFollow::TryInstance();
    Stage* stage = Stage::Of(this);
    PlayerController* player = stage ? stage->PlayerController() : nullptr;
    UIManager* ui = UIManager::TryInstance();
    // Tested before the stick is locked, so this early return cannot leave it disabled. A found
    // player also implies a found stage, which is used below without its own test.
    if (!worker || !camera || !player || !ui) return;
    ui->joystick()->SetEnabled(false);
    engine::ObjectRef<PlayerController> boss(player);
    // The stage, not this object, owns the delay, because OpenAnimation deactivates this object as
    // soon as this method returns.
    engine::ObjectRef<engine::GameObject> owner(stage->gameObject());
    // Glide to the worker, wait two seconds, glide back to the player, unlock the stick: each step
    // is started by the end of the one before.
    camera->FollowStart(worker->transform(), false, false, [boss, owner] {
        GameManager::Delay(owner.Get(), 2.0f, [boss] {
            CameraFollow* cam = CameraFollow::TryInstance();
            PlayerController* p = boss.Get();
            auto release = [] {
                if (UIManager* u = UIManager::TryInstance()) u->joystick()->SetEnabled(true);
            };
            // With no camera or player left there is no glide back to end the lock, so the stick
            // is released here.
            if (!cam || !p) {
                release();
                return;
            }
            cam->FollowStart(p->transform(), false, false, release);
        });
    });
    // The camera was busy with another glide and did not take this one: the stick must not stay
    // locked for a glide that never comes; the glide in progress ends where it was going.
    if (camera->Target() != worker->transform()) ui->joystick()->SetEnabled(true);
}

}  // namespace sakanova
