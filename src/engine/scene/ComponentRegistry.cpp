/*
 * Keeps one entry per component type name and completes it lazily: Add stores only the factories,
 * and the first Find or Problems call runs Build, which fills the field table and reads the
 * defaults. Faults gather in m_problems instead of stopping registration.
 */
#include "engine/scene/ComponentRegistry.h"

namespace sakanova::engine {

Json ComponentInfo::Read(const Component& component, const FieldInfo& field,
                         const FieldWriteContext& ctx) const {
    void* owner = self(const_cast<Component*>(&component));
    // The component is not of this entry's type, so the result is a JSON null.
    if (!owner) return nullptr;
    return field.write(owner, ctx);
}

ComponentRegistry& ComponentRegistry::Get() {
    // Created on first call, so registrations running during static initialisation in other source
    // files find it ready.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(Entry e) {
    std::string name = e.info.name;
    if (m_entries.count(name)) {
        // Usually a subclass that forgot SAKANOVA_COMPONENT and so inherited its base's name.
        m_problems.push_back("component type '" + name +
                             "' is registered twice; the first registration stays");
        return false;
    }
    // The key is its own copy of the name, because the entry holding the original is moved in the
    // same call.
    m_entries.emplace(std::move(name), std::move(e));
    return true;
}

void ComponentRegistry::Build(Entry& e) {
    if (e.built) return;
    // Set before the work, so the faults of a type are reported once however often it is looked
    // up.
    e.built = true;
    e.build(e.info, m_problems);
    // Defaults are what a fresh component holds; read once so the front end and check-content
    // can show them.
    std::unique_ptr<Component> fresh = e.info.create();
    if (std::string(fresh->TypeName()) != e.info.name)
        m_problems.push_back("component type '" + e.info.name + "' reports its name as '" +
                             fresh->TypeName() + "' (add SAKANOVA_COMPONENT(" + e.info.name +
                             ") to the class)");
    void* owner = e.info.self(fresh.get());
    // The empty context has no id lookup, so reference fields default to null.
    for (FieldInfo& f : e.info.fields) f.defaultValue = f.write(owner, FieldWriteContext{});
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) return nullptr;
    Build(it->second);
    return &it->second.info;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, e] : m_entries) out.push_back(name);
    return out;
}

std::vector<std::string> ComponentRegistry::Problems() {
    // Field and name faults only come to light in Build, so each entry is built before the list is
    // returned.
    for (auto& [name, e] : m_entries) Build(e);
    return m_problems;
}

}  // namespace sakanova::engine
