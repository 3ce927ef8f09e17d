#pragma once
// What a component's header needs to list its editor fields: the declaration
//
//   static void Reflect(engine::FieldTable<ObjectStack>& t);
//
// with the body in the component's .cpp, which includes engine/scene/Reflect.h (the field
// codec, the field table and JSON) and registers the type there. Files that only use the
// component never compile the codec.
#include "engine/scene/Component.h"

namespace sakanova::engine {

template <class T>
class FieldTable;

}  // namespace sakanova::engine
