#pragma once
// Every component type that templates may name: its factory and its editor fields. Types
// register once from their .cpp (SAKANOVA_REGISTER_COMPONENT); the field tables are built on
// first use, so registration order between files does not matter.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/FieldTable.h"

namespace sakanova::engine {

struct ComponentInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // The reflected object inside a component of this type (what the fields' `owner` is),
    // or nullptr when the component is of another type.
    std::function<void*(Component*)> self;
    std::vector<FieldInfo> fields;

    const FieldInfo* FindField(std::string_view fieldName) const { return FindFieldIn(fields, fieldName); }
    // The field's value on `component` as a template would write it.
    Json Read(const Component& component, const FieldInfo& field, const FieldWriteContext& ctx = {}) const;
};

class ComponentRegistry {
  public:
    static ComponentRegistry& Get();

    template <class T>
    bool Register() {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "templates create components without arguments");
        Entry e;
        e.info.name = T::StaticTypeName();
        e.info.create = [] { return std::unique_ptr<Component>(new T()); };
        e.info.self = [](Component* c) -> void* { return dynamic_cast<T*>(c); };
        e.build = [](ComponentInfo& info, std::vector<std::string>& problems) {
            FieldTable<T> table;
            if constexpr (requires(FieldTable<T> & t) { T::Reflect(t); }) T::Reflect(table);
            for (const std::string& p : table.problems()) problems.push_back(info.name + ": " + p);
            info.fields = table.TakeFields();
        };
        return Add(std::move(e));
    }

    // The type registered under `name`, its fields and defaults ready; nullptr when unknown.
    const ComponentInfo* Find(std::string_view name);
    // Registered names, sorted.
    std::vector<std::string> Names() const;
    // Registration faults: a name registered twice, a field listed twice, a type whose
    // TypeName differs from its registered name (a subclass without SAKANOVA_COMPONENT).
    std::vector<std::string> Problems();

  private:
    struct Entry {
        ComponentInfo info;
        std::function<void(ComponentInfo&, std::vector<std::string>&)> build;
        bool built = false;
    };
    bool Add(Entry e);
    void Build(Entry& e);

    std::map<std::string, Entry, std::less<>> m_entries;
    std::vector<std::string> m_problems;
};

}  // namespace sakanova::engine
