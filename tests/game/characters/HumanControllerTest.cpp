// The figure base and the carrying worker: state changes as the animator sees them, the pile
// shown or hidden by state, what a figure holds, and the looks and colours it wears.
#include "game/characters/HumanController.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/characters/AnimatorReceiver.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterMeshRenderer.h"
#include "game/characters/WorkerController.h"
#include "game/data/NPCColor.h"
#include "game/stacks/ItemTestSupport.h"
#include "game/stacks/JiggleStack.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

using engine::Vec3;
using engine::Vec4;
using S = CharacterState;

// A worker with an animated model, two hands and a head, a carried pile, and a body of two
// material slots (shirt, apron) with two looks.
struct Figure {
    // The worker is added last because it looks for its animator, body, attachment points and pile
    // as it is added; a part created after it would not be found.
    explicit Figure(engine::Scene& scene) {
        root = scene.CreateObject("Figure");
        engine::GameObject* model = scene.CreateObject("Model", root->transform());
        animator = model->AddComponent<engine::Animator>();
        animator->controller = "Human";
        // The component exists before its controller name is assigned, so Awake is called by hand
        // once the name is in place.
        animator->Awake();
        receiver = model->AddComponent<AnimatorReceiver>();
        parts = model->AddComponent<BodyPartController>();
        for (const char* name : {"LeftWrist", "RightWrist", "HeadTop"}) {
            engine::GameObject* p = scene.CreateObject(name, model->transform());
            // All three points share one local position, so tests tell them apart by transform,
            // not by place.
            p->transform()->SetLocalPosition(Vec3(0, 1, 0));
            parts->m_bodyParts.emplace_back(p->transform());
        }
        body = model->AddComponent<CharacterMeshRenderer>();
        shirt = scene.CreateObject("Shirt", model->transform())->AddComponent<engine::ShapeRenderer>();
        collar = scene.CreateObject("Collar", model->transform())->AddComponent<engine::ShapeRenderer>();
        apron = scene.CreateObject("Apron", model->transform())->AddComponent<engine::ShapeRenderer>();
        // Each slot lists its main-colour renderers, then its highlight renderers: slot 0 paints
        // the shirt and collar, slot 1 the apron with no highlight.
        body->slots = {{{shirt}, {collar}}, {{apron}, {}}};
        // Same order as the CharacterType values 0 to 4.
        for (const char* look : {"Normal", "Fishing", "Cooking", "Counter", "Serving"})
            body->looks.emplace_back(scene.CreateObject(look, model->transform()));
        // The pile has an object of its own below the root, so switching it off leaves the figure
        // active.
        engine::GameObject* pileObject = scene.CreateObject("Pile", root->transform());
        pile = pileObject->AddComponent<JiggleStack>();
        worker = root->AddComponent<WorkerController>();
    }
    // The looks hang under the model, not directly under the root, so this needs a search through
    // deeper levels.
    engine::GameObject* Look(const char* name) const { return root->FindChild(name); }

    // Plain pointers to objects made in the scene; the struct frees nothing, and they are usable
    // only while that scene lives.
    engine::GameObject* root;
    engine::Animator* animator;
    AnimatorReceiver* receiver;
    BodyPartController* parts;
    CharacterMeshRenderer* body;
    engine::ShapeRenderer *shirt, *collar, *apron;
    JiggleStack* pile;
    WorkerController* worker;
};

class Figures : public ::testing::Test {
  protected:
    // Must stay declared before fig: members are built in declaration order, and the figure needs
    // this engine's scene. Destruction runs the other way, so the figure's pointers go first.
    test::EngineFixture f;
    Figure fig{f.engine.scene()};
};

// No frame runs here, so the parts must already be found when the constructor returns.
TEST_F(Figures, TheTemplatePartsAreFoundBelowTheFigure) {
    EXPECT_EQ(fig.worker->Animator(), fig.animator);
    EXPECT_EQ(fig.worker->m_skinnedMeshRenderer.Get(), fig.body);
    EXPECT_EQ(fig.worker->BodyPartController(), fig.parts);
    EXPECT_EQ(fig.worker->Stack(), fig.pile);
}

TEST_F(Figures, ChangingStateFiresOneStateChangeAndSetsTheStateValue) {
    f.Frames(1);
    fig.worker->SetState(S::Move);
    // The trigger can be read like a bool and stays set until the animator's next update uses it
    // up.
    EXPECT_TRUE(fig.animator->GetBool("StateChange"));
    EXPECT_EQ(fig.animator->GetInteger("State"), 1);
    f.Frames(1);  // the animator takes the trigger and starts the walk
    EXPECT_FALSE(fig.animator->GetBool("StateChange"));
    EXPECT_EQ(fig.animator->currentClipName(), "walk");
    f.Frames(10);
    float into = fig.animator->clipTime();
    // Guards the comparison below, which would prove nothing if the walk had not advanced.
    ASSERT_GT(into, 0);

    // The same state again is no change: no trigger, and the walk plays on instead of restarting.
    fig.worker->SetState(S::Move);
    EXPECT_FALSE(fig.animator->GetBool("StateChange"));
    f.Frames(1);
    // A restarted walk would be about one frame in, behind the time reached after ten frames.
    EXPECT_GT(fig.animator->clipTime(), into);

    struct Case {
        S state;
        const char* clip;
    };
    // Every state differs from the one before it, starting from Move, so each must fire the
    // trigger. Two equal neighbours would make the second a non-change and fail the check.
    for (Case c : {Case{S::Fishing, "fishing"}, Case{S::Cook, "cook"}, Case{S::Daze, "daze"},
                   Case{S::Seat, "seat"}, Case{S::Counter, "counter"}, Case{S::Idle, "idle"}}) {
        fig.worker->SetState(c.state);
        EXPECT_TRUE(fig.animator->GetBool("StateChange")) << c.clip;
        EXPECT_EQ(fig.animator->GetInteger("State"), static_cast<int>(c.state));
        EXPECT_EQ(fig.worker->CharacterState(), c.state);
        // This frame uses up the trigger, so the one seen in the next case can only come from that
        // case's own change.
        f.Frames(1);
        EXPECT_EQ(fig.animator->currentClipName(), c.clip);
    }
}

TEST_F(Figures, TheWorkersPileShowsOnlyWhileStandingOrWalking) {
    // The pool must be ready before the loop asks the manager for fish.
    test::CodeItemPool();
    struct Case {
        S state;
        int items;
        bool shown, pickup;
    };
    // The state alone decides whether the pile shows; the carrying pose also needs an item. Move
    // with one fish gives shown and pickup, Move with none gives shown without pickup, and Cook
    // with one fish gives neither. Neighbouring rows use different states, so every SetState is a
    // real change.
    const Case cases[] = {
        {S::Move, 1, true, true},      {S::Fishing, 1, false, false}, {S::Idle, 1, true, true},
        {S::Cook, 1, false, false},    {S::Move, 0, true, false},     {S::Daze, 0, false, false},
        {S::Counter, 1, false, false},
    };
    for (const Case& c : cases) {
        // The pile is set up before the state changes, and no frame runs in between or after, so
        // the checks see what SetState itself did with the count at that moment.
        fig.pile->stackList.clear();
        for (int i = 0; i < c.items; ++i)
            fig.pile->AddStack(PickupObjectManager::instance()->CreatePickupObject(PickupObjectType::Fish01),
                               true);
        fig.worker->SetState(c.state);
        EXPECT_EQ(fig.pile->gameObject()->activeSelf(), c.shown) << static_cast<int>(c.state);
        EXPECT_EQ(fig.worker->GetAnimatorBool("Pickup"), c.pickup) << static_cast<int>(c.state);
        EXPECT_TRUE(fig.root->activeSelf()) << "hiding the pile never hides the figure";
    }
    // Seated, the pile and the carrying pose stay as they were.
    for (bool shownBefore : {true, false}) {
        // The last row left one fish, so Idle starts from a shown pile with pickup true, and
        // Fishing from a hidden one with pickup false. Seat has to preserve both pairs.
        fig.worker->SetState(shownBefore ? S::Idle : S::Fishing);
        bool pickup = fig.worker->GetAnimatorBool("Pickup");
        fig.worker->SetState(S::Seat);
        EXPECT_EQ(fig.pile->gameObject()->activeSelf(), shownBefore);
        EXPECT_EQ(fig.worker->GetAnimatorBool("Pickup"), pickup);
    }
}

TEST_F(Figures, EquipKeepsTheAuthoredOffsetAndUnequipOnlyForgets) {
    engine::GameObject* rod = f.Make("Rod");
    rod->transform()->SetLocalPosition(Vec3(0, 0.2f, 0.1f));
    rod->transform()->SetLocalEulerAngles(Vec3(0, 90, 0));
    fig.worker->Equip(rod, BodyPart::RightWrist);
    engine::Transform* wrist = fig.parts->GetBodyPart(BodyPart::RightWrist);
    EXPECT_EQ(rod->transform()->parent(), wrist);
    // The local offset is kept, not the world place. The wrist sits 1 up, so holding the rod still
    // in the world would have turned its local y from 0.2 into -0.8.
    EXPECT_EQ(rod->transform()->localPosition(), Vec3(0, 0.2f, 0.1f));
    EXPECT_NEAR(rod->transform()->localEulerAngles().y, 90, 1e-3f);
    ASSERT_EQ(fig.worker->EquipList().size(), 1u);

    fig.worker->Unequip(rod);
    EXPECT_TRUE(fig.worker->EquipList().empty());
    EXPECT_EQ(rod->transform()->parent(), wrist) << "the caller puts it away";
    EXPECT_FALSE(rod->destroyed());
}

TEST_F(Figures, EquipAndUnequipWithNothingDoNothing) {
    engine::GameObject* knife = f.Make("Knife");
    fig.worker->Equip(knife, BodyPart::LeftWrist);
    fig.worker->Equip(nullptr, BodyPart::LeftWrist);
    fig.worker->Unequip(nullptr);
    fig.worker->Unequip(f.Make("NeverHeld"));
    // Only the knife counts: neither the null object nor the one never held changes the list.
    EXPECT_EQ(fig.worker->EquipList().size(), 1u);
    // A point the model does not have holds nothing.
    engine::GameObject* hat = f.Make("Hat");
    fig.worker->Equip(hat, BodyPart::None);
    EXPECT_EQ(hat->transform()->parent(), nullptr);
    EXPECT_EQ(fig.worker->EquipList().size(), 1u);
    EXPECT_EQ(fig.parts->GetBodyPart(BodyPart::None), nullptr);
    // 7 lies beyond the three points this model has, and yields null instead of reading past the
    // list.
    EXPECT_EQ(fig.parts->GetBodyPart(static_cast<BodyPart>(7)), nullptr);
}

TEST_F(Figures, InitializeStartsOverStandingWithEmptyHandsAndNoListeners) {
    engine::GameObject* rod = f.Make("Rod");
    fig.worker->Equip(rod, BodyPart::RightWrist);
    int heard = 0;
    // The first argument only identifies who registered, so that the same owner can be removed
    // later.
    fig.receiver->Receiver.Add(this, [&](const std::string&) { ++heard; });
    fig.worker->SetState(S::Fishing);
    fig.worker->SetAnimatorBool("Pickup", true);

    fig.worker->Initialize();
    EXPECT_EQ(fig.worker->CharacterState(), S::Idle);
    EXPECT_TRUE(fig.worker->EquipList().empty());
    // Unlike Unequip, Initialize destroys what is held. Anything that must outlive a reset has to
    // be unequipped first.
    EXPECT_TRUE(rod->destroyed());
    EXPECT_TRUE(fig.receiver->Receiver.Empty());
    EXPECT_FALSE(fig.worker->GetAnimatorBool("Pickup"));
    // Raised by hand, to show that the listener is really gone and not just missing from the Empty
    // answer.
    fig.receiver->Receive("FishGet");
    EXPECT_EQ(heard, 0);
}

TEST_F(Figures, LooksSwapTheOutfitAndColoursWhileAFiguresOwnColourStays) {
    CharacterManager* looks = CharacterManager::instance();
    // Replaces the whole table. Each entry is a look's name followed by a main and highlight pair
    // per slot. Fishing has one slot only, and Counter and Serving have no entry; the later steps
    // depend on both gaps.
    looks->characterMeshDatas = {
        {"Normal", {{Vec4(1, 1, 1, 1), Vec4(0, 0, 1, 1)}, {Vec4(0.5f, 0.5f, 0.5f, 1), Vec4(1)}}},
        {"Fishing", {{Vec4(0, 1, 0, 1), Vec4(0, 0, 0, 1)}}},
        {"Cooking", {{Vec4(1, 1, 1, 1), Vec4(1, 0, 0, 1)}, {Vec4(0.9f, 0.9f, 0.9f, 1), Vec4(1)}}},
    };
    fig.worker->SetCharacter(CharacterType::Cooking);
    EXPECT_TRUE(fig.Look("Cooking")->activeSelf());
    EXPECT_FALSE(fig.Look("Normal")->activeSelf());
    // The collar takes the highlight of Cooking's first pair, the apron the main colour of its
    // second.
    EXPECT_EQ(fig.collar->color, Vec4(1, 0, 0, 1));
    EXPECT_EQ(fig.apron->color, Vec4(0.9f, 0.9f, 0.9f, 1));

    // A customer's shirt colour, in slot 0, stays over the look's.
    NPCColor mine{Vec4(0.2f, 0.3f, 0.9f, 1), Vec4(1, 1, 0, 1)};
    fig.worker->SetColor(mine, 0);
    EXPECT_EQ(fig.shirt->color, mine.MainColor);
    EXPECT_EQ(fig.collar->color, mine.HighlightColor);
    fig.worker->SetCharacter(CharacterType::Normal);
    EXPECT_TRUE(fig.Look("Normal")->activeSelf());
    // Normal's own main colour for slot 0 is white, so this passes only if the figure's colour is
    // put back over the look's. Slot 1 has no such colour and follows the look to grey 0.5.
    EXPECT_EQ(fig.shirt->color, mine.MainColor);
    EXPECT_EQ(fig.apron->color, Vec4(0.5f, 0.5f, 0.5f, 1));

    // A look with fewer slots leaves the others' colours; a slot the body lacks is ignored; a
    // type with no entry leaves the figure as it is.
    fig.worker->SetCharacter(CharacterType::Fishing);
    EXPECT_EQ(fig.apron->color, Vec4(0.5f, 0.5f, 0.5f, 1));
    fig.worker->SetColor(mine, 5);
    fig.worker->SetCharacter(CharacterType::Serving);
    // Serving has no entry, so the outfit and mesh of the previous change, Fishing, both remain.
    EXPECT_TRUE(fig.Look("Fishing")->activeSelf());
    EXPECT_EQ(fig.body->sharedMesh, "Fishing");
}

TEST(CharacterLooks, TheDefaultTableHasALookForEveryType) {
    test::EngineFixture f;
    CharacterManager* looks = CharacterManager::instance();
    const char* names[] = {"Normal", "Fishing", "Cooking", "Counter", "Serving"};
    for (int i = 0; i < 5; ++i) {
        const CharacterMeshData* d = looks->Find(static_cast<CharacterType>(i));
        ASSERT_NE(d, nullptr) << i;
        EXPECT_EQ(d->Mesh, names[i]);
        // As many slots as the bodies of the staff and customer templates have.
        EXPECT_EQ(d->CharacterMaterials.size(), 3u) << "shirt, uniform and fisher slots";
    }
    // The values just outside 0 to 4 give null, so a caller with an arbitrary type has to check
    // the result.
    EXPECT_EQ(looks->Find(static_cast<CharacterType>(5)), nullptr);
    EXPECT_EQ(looks->Find(static_cast<CharacterType>(-1)), nullptr);
}

TEST_F(Figures, ClipEventsReachEveryListenerOncePerRegistration) {
    std::vector<std::string> heard;
    // Only the addresses of a and b matter, as two distinct owners; their values are never read.
    int a = 0, b = 0;
    fig.receiver->Receiver.Add(&a, [&](const std::string& e) { heard.push_back("a:" + e); });
    fig.receiver->Receiver.Add(&a, [&](const std::string& e) { heard.push_back("a:" + e); });
    fig.receiver->Receiver.Add(&b, [&](const std::string& e) { heard.push_back("b:" + e); });
    fig.receiver->Receive("CookSound");
    // Listeners are called in the order they were added, and the same owner added twice is called
    // twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:CookSound", "a:CookSound", "b:CookSound"}));
    // Removing takes out one registration; a remove before an add keeps it single.
    fig.receiver->Receiver.Remove(&a);
    heard.clear();
    fig.receiver->Receive("CookSound");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:CookSound", "b:CookSound"}));
    // With b gone, one registration of a remains, so each clip event below adds exactly one entry.
    fig.receiver->Receiver.Remove(&b);
    fig.receiver->Receiver.Remove(&b);  // nothing left of b: no harm
    heard.clear();

    // The cook clip raises "CookSound" twice a pass; the animator hands them to the receiver.
    fig.worker->SetState(S::Cook);
    fig.worker->SetAnimatorFloat("AnimationSpeed", 0.5f);
    // The duration matters: a second pass would raise the sound again and break the exact list
    // below.
    f.Seconds(1.0);  // one pass at rate 2 × 0.5
    EXPECT_EQ(heard, (std::vector<std::string>{"a:CookSound", "a:CookSound"}));
    fig.receiver->Clear();
    fig.receiver->Receive("CookSound");
    // Still the two entries from the clip: after Clear, the event raised by hand reaches nobody.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace sakanova
