#pragma once
// Component reflection for templates: include this in a component's header, list its editor
// fields in a static Reflect(engine::FieldTable<T>&) and register the type once in its .cpp:
//
//   SAKANOVA_REGISTER_COMPONENT(ObjectStack)
//
// The registrar is a static object; the executables link the game and engine libraries whole,
// so no registration is dropped by the linker.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/FieldTable.h"

#define SAKANOVA_REFLECT_CONCAT_(a, b) a##b
#define SAKANOVA_REFLECT_CONCAT(a, b) SAKANOVA_REFLECT_CONCAT_(a, b)

// Use at namespace scope where `Type` names the component (inside its namespace).
#define SAKANOVA_REGISTER_COMPONENT(Type)                                                \
    namespace {                                                                          \
    [[maybe_unused]] const bool SAKANOVA_REFLECT_CONCAT(sakanovaRegistered_, __LINE__) = \
        ::sakanova::engine::ComponentRegistry::Get().Register<Type>();                   \
    }
