/*
 * Gives the template and registry tests small components whose defaults, references and wake-ups
 * can be checked exactly. Each Reflect ties JSON keys to members, and the member initialisers are
 * the defaults that the registry test expects to read back. The wake and destroy counts are
 * static, so they outlive a scene and a test has to zero them before it counts.
 */
#pragma once
// Components used only by the template tests: one with a field of every supported type, and
// a small web of components that reference each other.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "engine/scene/Reflect.h"

namespace sakanova::test {

// Blue skips to 7, so its value differs from its place in the list (2) and a mix-up of the two
// would show.
enum class TestColor : int32_t { Red = 0, Green = 1, Blue = 7 };

struct TestInner {
    int32_t a = 1;
    float b = 2.5f;
};

class TestRefTarget : public engine::Component {
    SAKANOVA_COMPONENT(TestRefTarget)
  public:
    int32_t value = 0;
    static void Reflect(engine::FieldTable<TestRefTarget>& t) { t.Field("value", &TestRefTarget::value); }
};

// A subclass: its own name, and its base's fields through Inherit.
class TestDerivedTarget : public TestRefTarget {
    SAKANOVA_COMPONENT(TestDerivedTarget)
  public:
    std::string extra = "x";
    static void Reflect(engine::FieldTable<TestDerivedTarget>& t) {
        t.Inherit<TestRefTarget>();
        t.Field("extra", &TestDerivedTarget::extra);
    }
};

class TestFieldBag : public engine::Component {
    SAKANOVA_COMPONENT(TestFieldBag)
  public:
    bool flag = true;
    int32_t count = 3;
    // Too large for 32 bits, so a field narrowed to int would not keep it.
    int64_t big = 5000000000LL;
    float speed = 1.5f;
    double precise = 0.25;
    std::string label = "bag";
    engine::Vec2 v2{1, 2};
    engine::Vec3 v3{1, 2, 3};
    engine::Vec4 v4{1, 2, 3, 4};
    engine::Color tint{1, 0.5f, 0.25f, 1};
    // Four numbers here, but the registry test expects the default as three, [0.0,0.0,0.0].
    engine::Quat turn{1, 0, 0, 0};
    // 0.2f widened to double is about 0.200000003, yet the expected default reads [0.2,0.3].
    engine::Range range{0.2f, 0.3f};
    engine::IntRange irange{2, 4};
    engine::AnimationCurve curve;
    TestColor color = TestColor::Green;
    std::vector<int32_t> levels{1, 2};
    std::vector<std::string> names;
    std::vector<TestColor> colors;
    std::vector<engine::Vec3> points;
    std::vector<bool> bits;
    std::vector<engine::Range> ranges;
    TestInner inner;
    std::vector<TestInner> inners;

    // Defined in the .cpp, where the TestColor names below are already visible.
    static void Reflect(engine::FieldTable<TestFieldBag>& t);
};

class TestRefHolder : public engine::Component {
    SAKANOVA_COMPONENT(TestRefHolder)
  public:
    engine::ObjectRef<engine::GameObject> object;
    engine::ObjectRef<engine::Transform> transform;
    engine::ObjectRef<TestRefTarget> target;
    std::vector<engine::ObjectRef<TestRefTarget>> targets;

    // What Awake saw: references are in place before any component wakes.
    bool refsSetAtAwake = false;
    static inline int awakeCount = 0;
    void Awake() override {
        ++awakeCount;
        // All three must be set; the targets list takes no part.
        refsSetAtAwake = object && transform && target;
    }

    static void Reflect(engine::FieldTable<TestRefHolder>& t) {
        t.Field("object", &TestRefHolder::object);
        t.Field("transform", &TestRefHolder::transform);
        t.Field("target", &TestRefHolder::target);
        t.Field("targets", &TestRefHolder::targets);
    }
};

// Counts wake-ups, so that tests can tell a failed template woke nothing.
class TestAwakeCounter : public engine::Component {
    SAKANOVA_COMPONENT(TestAwakeCounter)
  public:
    static inline int awakeCount = 0;
    static inline int destroyCount = 0;
    void Awake() override { ++awakeCount; }
    void OnDestroy() override { ++destroyCount; }
};

}  // namespace sakanova::test

// Stands outside the test namespace because a specialization must be declared in a scope that
// encloses the primary template.
template <>
struct sakanova::engine::EnumNames<sakanova::test::TestColor> {
    using C = sakanova::test::TestColor;
    static constexpr std::array<std::pair<const char*, C>, 3> Entries() {
        // The order here is the order in which the registry test expects the choices. A new
        // enumerator needs an entry here and a larger array size.
        return {{{"Red", C::Red}, {"Green", C::Green}, {"Blue", C::Blue}}};
    }
};
