/*
 * Puts the test components into the component registry, so that templates and tests can reach them
 * by name, and lists the fields of the largest one. Each field pairs the key used in a template's
 * JSON with a member pointer.
 */
#include "engine/resources/TemplateTestComponents.h"

#include "engine/scene/Reflect.h"

namespace sakanova::test {

SAKANOVA_REGISTER_COMPONENT(TestRefTarget)
SAKANOVA_REGISTER_COMPONENT(TestDerivedTarget)
SAKANOVA_REGISTER_COMPONENT(TestFieldBag)
SAKANOVA_REGISTER_COMPONENT(TestRefHolder)
SAKANOVA_REGISTER_COMPONENT(TestAwakeCounter)

void TestFieldBag::Reflect(engine::FieldTable<TestFieldBag>& t) {
    t.Field("flag", &TestFieldBag::flag);
    t.Field("count", &TestFieldBag::count);
    t.Field("big", &TestFieldBag::big);
    t.Field("speed", &TestFieldBag::speed);
    t.Field("precise", &TestFieldBag::precise);
    t.Field("label", &TestFieldBag::label);
    t.Field("v2", &TestFieldBag::v2);
    t.Field("v3", &TestFieldBag::v3);
    t.Field("v4", &TestFieldBag::v4);
    t.Field("tint", &TestFieldBag::tint);
    t.Field("turn", &TestFieldBag::turn);
    t.Field("range", &TestFieldBag::range);
    t.Field("irange", &TestFieldBag::irange);
    t.Field("curve", &TestFieldBag::curve);
    t.Field("color", &TestFieldBag::color);
    t.Field("levels", &TestFieldBag::levels);
    t.Field("names", &TestFieldBag::names);
    t.Field("colors", &TestFieldBag::colors);
    t.Field("points", &TestFieldBag::points);
    t.Field("bits", &TestFieldBag::bits);
    t.Field("ranges", &TestFieldBag::ranges);
    // The lambda lists the struct's own members, since TestInner has no Reflect of its own; the
    // registry test expects exactly two here.
    t.Struct("inner", &TestFieldBag::inner, [](engine::FieldTable<TestInner>& s) {
        s.Field("a", &TestInner::a);
        s.Field("b", &TestInner::b);
    });
    // Repeats the member list given for "inner"; a member added to TestInner has to be added in
    // both.
    t.StructList("inners", &TestFieldBag::inners, [](engine::FieldTable<TestInner>& s) {
        s.Field("a", &TestInner::a);
        s.Field("b", &TestInner::b);
    });
}

}  // namespace sakanova::test
