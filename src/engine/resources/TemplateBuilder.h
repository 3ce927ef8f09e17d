#pragma once
// The work behind TemplateLoader: walks a template's objects, makes them asleep (inactive)
// with their components and fields, resolves references once the file is complete, and then
// either wakes everything or takes everything down again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/resources/TemplateInstance.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace sakanova::engine {

class TemplateBuilder {
  public:
    // With `collectAll` the builder goes on after a fault and gathers every message;
    // otherwise it stops at the first.
    TemplateBuilder(Scene& scene, TemplateLibrary& library, bool collectAll);

    // True when the whole template was built without a fault.
    bool Build(std::string_view path, Transform* parent, TemplateInstance* out);
    // The same a piece at a time: Begin, then Continue until it returns true (finished, with
    // or without faults: errors() says). Each Continue builds objects of the template's own
    // file until at least `objects` more stand (a prefab copy is built whole), then stops.
    bool Begin(std::string_view path, Transform* parent);
    bool Continue(int objects, TemplateInstance* out);
    const std::vector<std::string>& errors() const { return m_errors; }

    // Gives every object its active flag from the template, waking the components of the
    // active ones (roots last, in file order).
    void Wake();
    // Removes everything this builder made.
    void DestroyBuilt();

  private:
    struct Target {
        GameObject* object = nullptr;
        Component* component = nullptr;
        bool broken = false;  // a component of unknown type: references to it are not reported again
    };
    struct Pending {
        PendingRef ref;
        std::string where;
    };
    struct Scope {
        std::shared_ptr<const TemplateDocument> doc;
        std::string chain;  // "Stage/Stage01.json > Prefab/ChefSeat.json"
        std::map<int64_t, Target> ids;
        std::vector<Pending> pending;
    };
    // An object of the template's own file still to build, under its built parent.
    struct Work {
        const Json* entry;
        Transform* parent;
    };

    std::vector<GameObject*> BuildObjects(Scope& scope, Transform* parent);
    // Builds the entry; its children at once, or, with `later`, pushed there to build after it.
    GameObject* BuildEntry(const Json& entry, Transform* parent, Scope& scope,
                           std::vector<Work>* later = nullptr);
    GameObject* BuildPrefab(const Json& entry, Transform* parent, Scope& scope, const std::string& where);
    void BuildComponent(const Json& entry, GameObject* object, Scope& scope, const std::string& where);
    void ApplyFields(const ComponentInfo& info, Component* component, const Json& fields, Scope& scope,
                     const std::string& where);
    void ApplyOverrides(const Json& overrides, GameObject* object, Scope& scope, const std::string& where);
    void ApplyObjectKeys(const Json& entry, GameObject* object, const std::string& where);
    bool RegisterId(const Json& entry, Target target, Scope& scope, const std::string& where);
    void Resolve(Scope& scope);
    GameObject* NewObject(const std::string& name, Transform* parent);

    void Report(std::string message) { m_errors.push_back(std::move(message)); }
    bool Stopped() const { return !m_collectAll && !m_errors.empty(); }

    Scene& m_scene;
    TemplateLibrary& m_library;
    ComponentRegistry& m_registry;
    bool m_collectAll;
    Transform* m_topParent = nullptr;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_stack;                     // prefabs being built, for cycles
    std::vector<std::pair<GameObject*, bool>> m_created;  // every object and the active flag it wants
    std::unordered_map<GameObject*, size_t> m_createdAt;  // index into m_created
    std::vector<GameObject*> m_top;                       // objects made directly under the caller's parent
    // A build a piece at a time: the file's scope and its objects still to build, last first.
    std::unique_ptr<Scope> m_scope;
    std::vector<Work> m_work;
    std::vector<GameObject*> m_roots;
};

}  // namespace sakanova::engine
