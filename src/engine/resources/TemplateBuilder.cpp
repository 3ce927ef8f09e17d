/*
 * Turns a template's JSON into scene objects. Begin loads the document and queues its root
 * entries, Continue builds a number of objects per call from that queue and resolves references
 * once it is empty, and Build runs both to the end. Objects are made inactive and noted in
 * m_created with the active state they should get, so they sleep until Wake is called, or
 * DestroyBuilt removes them. Ids belong to one document: a prefab file gets its own Scope, so the
 * same id in two files doesn't clash.
 */
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <set>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Layer.h"

namespace sakanova::engine {

namespace {

// The count includes the top template, so once m_stack holds 32 paths the next prefab is refused.
// It bounds the recursion through BuildPrefab and BuildEntry.
constexpr int kMaxPrefabDepth = 32;

// A key outside these sets is reported, so a misspelt one can't pass silently; "comment" is
// accepted and its value is not read.
const std::set<std::string, std::less<>> kObjectKeys = {
    "id",    "name",       "tag",      "layer",    "active",    "position", "rotation",
    "scale", "components", "children", "template", "overrides", "comment"};
const std::set<std::string, std::less<>> kComponentKeys = {"type", "id", "fields", "enabled", "comment"};

std::string LayerList() {
    std::string out;
    for (const auto& n : EnumNameList<Layer>()) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The child reached by "A/B/C" from `from`, each step a direct child of the given name.
GameObject* FindByPath(GameObject* from, const std::string& path, std::string* missing) {
    // For "Seat/Plate" the first part ends at index 4 and the second starts at 5. Empty parts are
    // skipped, so an empty path gives `from` itself. Among children of the same name the first one
    // wins.
    GameObject* at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            GameObject* next = nullptr;
            for (Transform* c : at->transform()->children())
                if (c->gameObject()->name() == part) {
                    next = c->gameObject();
                    break;
                }
            if (!next) {
                *missing = "object '" + at->name() + "' has no child '" + part + "'";
                return nullptr;
            }
            at = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene, TemplateLibrary& library, bool collectAll)
    : m_scene(scene), m_library(library), m_registry(ComponentRegistry::Get()), m_collectAll(collectAll) {}

// A false return doesn't mean that nothing was made: unless the load itself failed, `out` is
// filled and the objects built so far stay in the scene, asleep, until Wake or DestroyBuilt.
bool TemplateBuilder::Build(std::string_view path, Transform* parent, TemplateInstance* out) {
    if (!Begin(path, parent)) {
        out->scene = &m_scene;
        return false;
    }
    while (!Continue(std::numeric_limits<int>::max(), out)) {
    }
    return m_errors.empty();
}

// Fails only when the document can't be loaded. Other problems are reported but still give true,
// and Continue must then run to fill `out`.
bool TemplateBuilder::Begin(std::string_view path, Transform* parent) {
    std::string error;
    auto doc = m_library.Load(path, &error);
    if (!doc) {
        Report(error);
        return false;
    }
    m_topParent = parent;
    m_stack = {doc->path};
    // m_scope has to last across Continue calls. It holds the document, and the queued Work
    // entries point into that document's JSON instead of copying it.
    m_scope = std::make_unique<Scope>(Scope{doc, doc->fileName, {}, {}});
    try {
        for (auto it = doc->json.begin(); it != doc->json.end(); ++it)
            if (it.key() != "objects" && it.key() != "comment")
                Report(doc->fileName + ": unknown key '" + it.key() +
                       "' at the top (\"objects\" and \"comment\")");
        const Json& objects = doc->json["objects"];
        // m_work is popped from the back, so the entries go in reversed. With roots A and B, A is
        // popped first and its children are then pushed above B, which gives depth-first file
        // order.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) m_work.push_back(Work{&*it, parent});
    } catch (const std::exception& e) {
        Report(doc->fileName + ": " + e.what());
    }
    return true;
}

bool TemplateBuilder::Continue(int objects, TemplateInstance* out) {
    if (!m_scope) return true;
    Scope& scope = *m_scope;
    // The limit is on objects created, and at least one is allowed so that a call makes progress.
    // A prefab is built whole within its entry, so a call may overshoot: from 25 objects with a
    // budget of 10, an entry begun at 34 that makes 8 ends at 42.
    const size_t until = m_created.size() + static_cast<size_t>(std::max(objects, 1));
    try {
        while (!m_work.empty() && !Stopped() && m_created.size() < until) {
            Work w = m_work.back();
            m_work.pop_back();
            GameObject* obj = BuildEntry(*w.entry, w.parent, scope, &m_work);
            if (obj && w.parent == m_topParent) m_roots.push_back(obj);
        }
        if (!m_work.empty() && !Stopped()) return false;
        // References may point to entries later in the file, so they wait until the queue is
        // empty.
        if (!Stopped()) Resolve(scope);
    } catch (const std::exception& e) {
        // A malformed value slipped past a check; it is still the template's fault, not a crash.
        Report(scope.doc->fileName + ": " + e.what());
    }
    m_work.clear();
    out->roots = m_roots;
    out->scene = &m_scene;
    // Only the top document's ids are handed out, each mapped to the runtime id of its component
    // or object; those of unknown component types are left out.
    for (const auto& [fileId, target] : scope.ids) {
        if (target.component)
            out->ids[fileId] = target.component->id();
        else if (target.object && !target.broken)
            out->ids[fileId] = target.object->id();
    }
    m_scope.reset();
    return true;
}

std::vector<GameObject*> TemplateBuilder::BuildObjects(Scope& scope, Transform* parent) {
    std::vector<GameObject*> roots;
    for (const Json& entry : scope.doc->json["objects"]) {
        if (Stopped()) break;
        if (GameObject* obj = BuildEntry(entry, parent, scope)) roots.push_back(obj);
    }
    return roots;
}

GameObject* TemplateBuilder::NewObject(const std::string& name, Transform* parent) {
    GameObject* obj = m_scene.CreateObject(name, parent);
    // Asleep until the whole template is in place: no Awake sees a half-set field.
    obj->SetActive(false);
    // An index survives the growth of m_created, where a pointer to the element might not.
    m_createdAt[obj] = m_created.size();
    m_created.emplace_back(obj, true);
    // Wake and DestroyBuilt treat these apart: everything else built lies somewhere below one of
    // them.
    if (parent == m_topParent) m_top.push_back(obj);
    return obj;
}

// Works in a fixed order: the object or prefab, its id, its own keys, components, overrides and
// then children. Null comes back only for an entry that is no JSON object or when Stopped() holds;
// in the second case objects already made remain in m_created.
GameObject* TemplateBuilder::BuildEntry(const Json& entry, Transform* parent, Scope& scope,
                                        std::vector<Work>* later) {
    if (!entry.is_object()) {
        Report(scope.chain + ": every object must be a JSON object, got " + codec::Kind(entry));
        return nullptr;
    }
    std::string name = "GameObject";
    auto nameIt = entry.find("name");
    if (nameIt != entry.end()) {
        if (nameIt->is_string())
            name = nameIt->get<std::string>();
        else
            Report(scope.chain + ": an object's \"name\" must be a string, got " + codec::Kind(*nameIt));
    }
    std::string where = scope.chain + ": object '" + name + "'";
    if (auto id = entry.find("id"); id != entry.end()) where += " (id " + id->dump() + ")";

    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!kObjectKeys.count(it.key())) Report(where + ": unknown key '" + it.key() + "'");
    if (Stopped()) return nullptr;

    GameObject* obj = nullptr;
    if (entry.contains("template")) {
        obj = BuildPrefab(entry, parent, scope, where);
        if (Stopped()) return nullptr;
        if (!obj) obj = NewObject(name, parent);  // keeps checking the entry's own parts
        if (nameIt != entry.end() && nameIt->is_string()) obj->SetName(name);
    } else {
        if (entry.contains("overrides"))
            Report(where + ": \"overrides\" only applies to a \"template\" entry");
        obj = NewObject(name, parent);
    }
    // In a prefab entry this id goes to the enclosing file's scope, so that file refers to the
    // instance by it and never sees the ids used inside the prefab.
    if (!RegisterId(entry, Target{obj, nullptr, false}, scope, where) && Stopped()) return nullptr;
    ApplyObjectKeys(entry, obj, where);

    if (auto comps = entry.find("components"); comps != entry.end()) {
        if (!comps->is_array()) {
            Report(where + ": \"components\" must be an array");
        } else {
            for (const Json& c : *comps) {
                if (Stopped()) return nullptr;
                BuildComponent(c, obj, scope, where);
            }
        }
    }
    // Runs after the components and before the children: an override can reach what the prefab
    // made and components the entry adds, but its path can't lead to children listed in the entry.
    if (auto ov = entry.find("overrides"); ov != entry.end() && entry.contains("template") && !Stopped())
        ApplyOverrides(*ov, obj, scope, where);
    if (auto children = entry.find("children"); children != entry.end()) {
        if (!children->is_array()) {
            Report(where + ": \"children\" must be an array");
        } else if (later) {
            if (Stopped()) return nullptr;
            for (auto c = children->rbegin(); c != children->rend(); ++c)
                later->push_back(Work{&*c, obj->transform()});
        } else {
            for (const Json& c : *children) {
                if (Stopped()) return nullptr;
                BuildEntry(c, obj->transform(), scope);
            }
        }
    }
    return Stopped() ? nullptr : obj;
}

// Objects and components share one set of ids per document. A missing id is fine and gives true;
// 0, -3, 2.5 or "7" is refused, and on a duplicate the first owner keeps the id.
bool TemplateBuilder::RegisterId(const Json& entry, Target target, Scope& scope, const std::string& where) {
    auto id = entry.find("id");
    if (id == entry.end()) return true;
    if (!id->is_number_integer() || id->get<int64_t>() <= 0) {
        Report(where + ": \"id\" must be a positive whole number, got " + id->dump());
        return false;
    }
    int64_t n = id->get<int64_t>();
    if (scope.ids.count(n)) {
        Report(where + ": id " + std::to_string(n) + " is used twice in " + scope.doc->fileName);
        return false;
    }
    scope.ids[n] = target;
    return true;
}

// Applies only the keys present, so on a prefab instance the rest keeps the prefab's values. A
// value of the wrong kind is reported and not applied.
void TemplateBuilder::ApplyObjectKeys(const Json& entry, GameObject* obj, const std::string& where) {
    if (auto tag = entry.find("tag"); tag != entry.end()) {
        if (tag->is_string())
            obj->SetTag(tag->get<std::string>());
        else
            Report(where + ", field 'tag': expected a string, got " + codec::Kind(*tag));
    }
    if (auto layer = entry.find("layer"); layer != entry.end()) {
        int l = layer->is_string() ? NameToLayer(layer->get<std::string>()) : -1;
        if (l < 0)
            Report(where + ", field 'layer': unknown layer " + layer->dump() + " (one of " + LayerList() +
                   ")");
        else
            obj->SetLayer(l);
    }
    // Only noted here: activating now would wake the object half built. Wake applies the value.
    if (auto active = entry.find("active"); active != entry.end()) {
        if (active->is_boolean())
            m_created[m_createdAt.at(obj)].second = active->get<bool>();
        else
            Report(where + ", field 'active': expected true or false, got " + codec::Kind(*active));
    }
    FieldReadContext ctx;
    Transform* t = obj->transform();
    if (auto p = entry.find("position"); p != entry.end()) {
        Vec3 v;
        if (FieldCodec<Vec3>::Read(*p, v, ctx))
            t->SetLocalPosition(v);
        else
            Report(where + ", field 'position': " + ctx.error);
    }
    if (auto r = entry.find("rotation"); r != entry.end()) {
        Quat q;
        if (FieldCodec<Quat>::Read(*r, q, ctx))
            t->SetLocalRotation(q);
        else
            Report(where + ", field 'rotation': " + ctx.error + " (Euler degrees [x, y, z])");
    }
    if (auto s = entry.find("scale"); s != entry.end()) {
        Vec3 v;
        if (FieldCodec<Vec3>::Read(*s, v, ctx))
            t->SetLocalScale(v);
        else
            Report(where + ", field 'scale': " + ctx.error);
    }
}

GameObject* TemplateBuilder::BuildPrefab(const Json& entry, Transform* parent, Scope& scope,
                                         const std::string& where) {
    const Json& t = entry["template"];
    if (!t.is_string()) {
        Report(where + ": \"template\" must be a template name such as \"Prefab/ChefSeat\"");
        return nullptr;
    }
    std::string path = TemplateLibrary::Normalize(t.get<std::string>());
    // m_stack holds just the documents being built at this moment, so using one prefab twice side
    // by side is no cycle. If A holds B and B names A again, the message ends in "A > B > A".
    if (std::find(m_stack.begin(), m_stack.end(), path) != m_stack.end()) {
        std::string cycle;
        for (const std::string& s : m_stack) cycle += s + " > ";
        Report(where + ": prefab cycle: " + cycle + path);
        return nullptr;
    }
    if (static_cast<int>(m_stack.size()) >= kMaxPrefabDepth) {
        Report(where + ": prefabs nest deeper than " + std::to_string(kMaxPrefabDepth) + " levels");
        return nullptr;
    }
    std::string error;
    auto doc = m_library.Load(path, &error);
    if (!doc) {
        Report(where + ": " + error);
        return nullptr;
    }
    Scope inner{doc, scope.chain + " > " + doc->fileName, {}, {}};
    const Json& objects = doc->json["objects"];
    m_stack.push_back(doc->path);
    GameObject* obj = nullptr;
    // A prefab with one root object is this entry's object; with several (or none) the entry
    // becomes a new object holding them.
    if (objects.size() == 1) {
        auto roots = BuildObjects(inner, parent);
        obj = roots.empty() ? nullptr : roots.front();
    } else {
        obj = NewObject(entry.value("name", BaseName(doc->path)), parent);
        BuildObjects(inner, obj->transform());
    }
    // `inner` goes away on return, so its references have to be settled now. They see the prefab
    // file's ids only.
    if (!Stopped()) Resolve(inner);
    m_stack.pop_back();
    return obj;
}

void TemplateBuilder::BuildComponent(const Json& entry, GameObject* obj, Scope& scope,
                                     const std::string& where) {
    if (!entry.is_object()) {
        Report(where + ": every component must be a JSON object, got " + codec::Kind(entry));
        return;
    }
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
        Report(where + ": a component needs \"type\", the component's name");
        return;
    }
    std::string typeName = type->get<std::string>();
    std::string at = where + ", component " + typeName;
    if (auto id = entry.find("id"); id != entry.end()) at += " (id " + id->dump() + ")";
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!kComponentKeys.count(it.key())) Report(at + ": unknown key '" + it.key() + "'");

    const ComponentInfo* info = m_registry.Find(typeName);
    if (!info) {
        Report(where + ": unknown component type '" + typeName + "'");
        // The id is kept as broken, so references to it are passed over and not reported as
        // dangling too.
        RegisterId(entry, Target{obj, nullptr, true}, scope, at);
        return;
    }
    Component* c = obj->AddComponentInstance(info->create());
    RegisterId(entry, Target{obj, c, false}, scope, at);
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        if (enabled->is_boolean())
            c->SetEnabled(enabled->get<bool>());
        else
            Report(at + ", field 'enabled': expected true or false, got " + codec::Kind(*enabled));
    }
    if (auto fields = entry.find("fields"); fields != entry.end()) ApplyFields(*info, c, *fields, scope, at);
}

void TemplateBuilder::ApplyFields(const ComponentInfo& info, Component* component, const Json& fields,
                                  Scope& scope, const std::string& where) {
    if (!fields.is_object()) {
        Report(where + ": \"fields\" must be an object of field values, got " + codec::Kind(fields));
        return;
    }
    // The readers get an untyped owner, so `info` must describe the component's real type; both
    // callers look it up by that type's name.
    void* owner = info.self(component);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (Stopped()) return;
        const FieldInfo* f = info.FindField(it.key());
        if (!f) {
            Report(where + ": unknown field '" + it.key() + "' (" + info.name +
                   " has: " + FieldNameList(info.fields) + ")");
            continue;
        }
        FieldReadContext ctx;
        ctx.path = it.key();
        if (!f->read(owner, *it, ctx)) {
            Report(where + ", field '" + ctx.errorPath + "': " + ctx.error);
            continue;
        }
        // The target may not exist yet, so the reference is stored with a text of where it stood,
        // and Resolve assigns it later.
        for (PendingRef& r : ctx.refs) {
            std::string refWhere = where + ", field '" + r.fieldPath + "'";
            scope.pending.push_back(Pending{std::move(r), std::move(refWhere)});
        }
    }
}

// Uses the enclosing file's scope, so a {"ref"} in an override names an id of that file. The
// prefab's own references are already resolved by then, so one set here for the same field comes
// last.
void TemplateBuilder::ApplyOverrides(const Json& overrides, GameObject* obj, Scope& scope,
                                     const std::string& where) {
    if (!overrides.is_object()) {
        Report(where + ": \"overrides\" must be an object of {\"ComponentType\": {fields}}");
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (Stopped()) return;
        // "Type" is a component on the instance's own object; "Child/Path:Type" one below it.
        std::string key = it.key();
        std::string childPath, typeName = key;
        // Splits at the last colon: "Top/Lid:ShapeRenderer" gives the path "Top/Lid" and the type
        // "ShapeRenderer".
        if (size_t colon = key.rfind(':'); colon != std::string::npos) {
            childPath = key.substr(0, colon);
            typeName = key.substr(colon + 1);
        }
        std::string at = where + ", override '" + key + "'";
        GameObject* target = obj;
        if (!childPath.empty()) {
            std::string missing;
            target = FindByPath(obj, childPath, &missing);
            if (!target) {
                Report(at + ": " + missing);
                continue;
            }
        }
        const ComponentInfo* info = m_registry.Find(typeName);
        if (!info) {
            Report(at + ": unknown component type '" + typeName + "'");
            continue;
        }
        Component* found = nullptr;
        for (const auto& c : target->components())
            if (typeName == c->TypeName()) {
                found = c.get();
                break;
            }
        if (!found) {
            Report(at + ": the prefab's object '" + target->name() + "' has no " + typeName + " component");
            continue;
        }
        ApplyFields(*info, found, *it, scope, at);
    }
}

void TemplateBuilder::Resolve(Scope& scope) {
    for (Pending& p : scope.pending) {
        if (Stopped()) return;
        auto it = scope.ids.find(p.ref.id);
        std::string ref = "{\"ref\": " + std::to_string(p.ref.id) +
                          (p.ref.childPath.empty() ? "" : ", \"path\": \"" + p.ref.childPath + "\"") + "}";
        if (it == scope.ids.end()) {
            Report(p.where + ": dangling reference " + ref + ": nothing in " + scope.doc->fileName +
                   " has id " + std::to_string(p.ref.id));
            continue;
        }
        if (it->second.broken) continue;  // its unknown type is already reported
        GameObject* object = it->second.object;
        Component* component = it->second.component;
        // A path starts at the object behind the id, also when the id names a component. `assign`
        // then gets the object at the end of the path and no component.
        if (!p.ref.childPath.empty()) {
            std::string missing;
            object = FindByPath(object, p.ref.childPath, &missing);
            component = nullptr;
            if (!object) {
                Report(p.where + ": reference " + ref + ": " + missing);
                continue;
            }
        }
        std::string error;
        if (!p.ref.assign(object, component, &error))
            Report(p.where + ": reference " + ref + " wants a " + p.ref.targetType + ": " + error);
    }
    scope.pending.clear();
}

void TemplateBuilder::Wake() {
    // Inner objects first, silently (their roots are still asleep), then the roots in file
    // order so that Awake runs root by root, each object before its children.
    for (auto& [obj, active] : m_created)
        if (obj->transform()->parent() != m_topParent) obj->SetActive(active);
    // This lookup needs m_created and m_createdAt, so they are cleared only afterwards. A root
    // marked inactive stays asleep, while the objects below it already carry their own state.
    for (GameObject* obj : m_top) obj->SetActive(m_created[m_createdAt.at(obj)].second);
    m_created.clear();
    m_createdAt.clear();
    m_top.clear();
}

// Removes a build in place of waking it. Only the objects under the top parent are destroyed,
// newest first, since the others hang below them. After Wake m_top is empty and this destroys
// nothing; once it has run, the pointers given out in `roots` must not be used.
void TemplateBuilder::DestroyBuilt() {
    for (auto it = m_top.rbegin(); it != m_top.rend(); ++it) m_scene.DestroyImmediate(*it);
    m_created.clear();
    m_createdAt.clear();
    m_top.clear();
}

}  // namespace sakanova::engine
