#pragma once
// One editor field of a component as the template loader and the front end see it: its
// name, a type name, the default (the member's initial value) and how to read and write it
// as JSON. Built by FieldTable from a component's Reflect.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace sakanova::engine {

using Json = nlohmann::json;

class Component;
class GameObject;

// A `{ "ref": N }` read from a template. References can point forward in the file, so the
// loader assigns them only once every object and component of the file exists.
struct PendingRef {
    int64_t id = 0;
    std::string childPath;   // optional "path": the named child under the object with that id
    std::string fieldPath;   // where it was read, for messages ("chairs[2]")
    std::string targetType;  // "Transform", "ChairSeat", ...
    // Points the field at the object (and the component when the id named one). False with
    // a one-line reason when the target has the wrong kind.
    std::function<bool(GameObject* object, Component* component, std::string* error)> assign;
};

class FieldReadContext {
  public:
    std::vector<PendingRef> refs;
    std::string path;       // the field being read, grown by lists and nested structs
    std::string error;      // why the last read failed
    std::string errorPath;  // the field path at the failure

    bool Fail(std::string message) {
        error = std::move(message);
        errorPath = path;
        return false;
    }
};

struct FieldWriteContext {
    // The id a live object or component is written with; references to anything it does not
    // know are written as null.
    std::function<std::optional<int64_t>(uint64_t liveId)> idOf;
};

struct FieldInfo {
    std::string name;
    std::string type;                  // "float", "Vec3", "enum", "ref<Transform>", "list<int>", "struct"
    std::vector<std::string> choices;  // member names of an enum field (or list of enums)
    std::vector<FieldInfo> members;    // fields of a nested struct (or list of structs)
    Json defaultValue;                 // the value a fresh component has

    // `owner` points at the reflected type (the component or the nested struct).
    std::function<bool(void* owner, const Json& value, FieldReadContext& ctx)> read;
    std::function<Json(const void* owner, const FieldWriteContext& ctx)> write;
};

// The field called `name` in `fields`, or nullptr.
inline const FieldInfo* FindFieldIn(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const FieldInfo& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

// "a, b, c" of the field names, for messages that suggest the right spelling.
inline std::string FieldNameList(const std::vector<FieldInfo>& fields) {
    std::string out;
    for (const FieldInfo& f : fields) {
        if (!out.empty()) out += ", ";
        out += f.name;
    }
    return out.empty() ? "no fields" : out;
}

}  // namespace sakanova::engine
