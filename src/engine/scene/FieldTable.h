/*
 * Turns a type's list of member pointers into FieldInfo entries that read and write those members
 * as JSON through an untyped owner pointer. Plain members go to FieldCodec, while nested structs
 * get a table of their own that the entry's closures keep alive. Inherited entries are wrapped so
 * that the pointer is first moved to the base class. All of them end in one list that refuses a
 * second entry of the same name and records the clash as a problem.
 */
#pragma once
// The editor fields of one type, listed once in the type's static Reflect:
//
//   static void Reflect(engine::FieldTable<ObjectStack>& t) {
//       t.Field("MaxCount", &ObjectStack::MaxCount);
//       t.Inherit<StackBase>();                          // the base class's fields too
//       t.Struct("income", &ObjectStack::income, [](engine::FieldTable<Income>& s) {
//           s.Field("money", &Income::money);
//       });
//   }
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/FieldInfo.h"

namespace sakanova::engine {

// The `owner` given to an entry's closures must be a T* turned into void*, because they cast it
// straight back to T*; a pointer to a base of T may hold another address. Entries added here leave
// their own defaultValue null, and just the `members` of nested structs get defaults.
template <class T>
class FieldTable {
  public:
    // A member of T or of one of its bases.
    template <class V, class C>
    requires std::is_base_of_v<C, T> FieldTable& Field(const char* name, V C::*member) {
        // A pointer to a base's member converts implicitly to a pointer to a member of T, so the
        // closures need to know T alone.
        V T::*m = member;
        FieldInfo f;
        f.name = name;
        f.type = FieldCodec<V>::TypeName();
        f.choices = codec::Choices<V>();
        f.read = [m](void* owner, const Json& j, FieldReadContext& ctx) {
            return FieldCodec<V>::Read(j, static_cast<T*>(owner)->*m, ctx);
        };
        f.write = [m](const void* owner, const FieldWriteContext& ctx) {
            return FieldCodec<V>::Write(static_cast<const T*>(owner)->*m, ctx);
        };
        return Add(std::move(f));
    }

    // A plain struct member written as a JSON object of its own fields.
    template <class S, class C, class Describe>
    requires std::is_base_of_v<C, T> FieldTable& Struct(const char* name, S C::*member, Describe describe) {
        // Shared because the read and write closures both use the table after this call returns,
        // and std::function needs closures that can be copied. Copies of the FieldInfo share it
        // too.
        auto table = std::make_shared<FieldTable<S>>();
        describe(*table);
        S T::*m = member;
        FieldInfo f;
        f.name = name;
        f.type = "struct";
        f.members = MembersWithDefaults<S>(*table);
        f.read = [m, table](void* owner, const Json& j, FieldReadContext& ctx) {
            return ReadStruct(table->fields(), &(static_cast<T*>(owner)->*m), j, ctx);
        };
        f.write = [m, table](const void* owner, const FieldWriteContext& ctx) {
            return WriteStruct(table->fields(), &(static_cast<const T*>(owner)->*m), ctx);
        };
        return Add(std::move(f));
    }

    // A list of plain structs, written as an array of JSON objects.
    template <class S, class C, class Describe>
    requires std::is_base_of_v<C, T> FieldTable& StructList(const char* name, std::vector<S> C::*member,
                                                            Describe describe) {
        auto table = std::make_shared<FieldTable<S>>();
        describe(*table);
        std::vector<S> T::*m = member;
        FieldInfo f;
        f.name = name;
        f.type = "list<struct>";
        f.members = MembersWithDefaults<S>(*table);
        f.read = [m, table](void* owner, const Json& j, FieldReadContext& ctx) {
            std::vector<S>& v = static_cast<T*>(owner)->*m;
            // Checked before the list is touched, so a value of the wrong kind leaves the old
            // elements in place.
            if (!j.is_array()) return ctx.Fail("expected an array, got " + codec::Kind(j));
            // Clearing before resizing makes every element fresh. With resize alone, a field that
            // the JSON leaves out would keep the value of the old element at that index.
            v.clear();
            v.resize(j.size());
            std::string base = ctx.path;
            for (size_t i = 0; i < j.size(); ++i) {
                // Built from `base` each time so that indices don't pile up: reading "money" of
                // the third element of "stages" gives "stages[2].money".
                ctx.path = base + "[" + std::to_string(i) + "]";
                if (!ReadStruct(table->fields(), &v[i], j[i], ctx)) return false;
            }
            ctx.path = base;
            return true;
        };
        f.write = [m, table](const void* owner, const FieldWriteContext& ctx) {
            Json a = Json::array();
            for (const S& s : static_cast<const T*>(owner)->*m)
                a.push_back(WriteStruct(table->fields(), &s, ctx));
            return a;
        };
        return Add(std::move(f));
    }

    // Adds the fields a base class lists in its own Reflect.
    template <class B>
    requires std::is_base_of_v<B, T> FieldTable& Inherit() {
        FieldTable<B> base;
        B::Reflect(base);
        for (FieldInfo f : base.fields()) {
            // Copied out first, since the new closure replaces f.read and has to call the old one.
            auto read = f.read;
            auto write = f.write;
            f.read = [read](void* owner, const Json& j, FieldReadContext& ctx) {
                // Two casts on purpose: the step from T* to B* shifts the address when B is not at
                // the start of T, which a direct cast from void* to B* would miss.
                return read(static_cast<B*>(static_cast<T*>(owner)), j, ctx);
            };
            f.write = [write](const void* owner, const FieldWriteContext& ctx) {
                return write(static_cast<const B*>(static_cast<const T*>(owner)), ctx);
            };
            // On a name clash the entry listed first wins, so a type that redefines a base field
            // must list its own before calling Inherit.
            Add(std::move(f));
        }
        for (const std::string& p : base.problems()) m_problems.push_back(p);
        return *this;
    }

    const std::vector<FieldInfo>& fields() const { return m_fields; }
    // Empties the table, so call it last; problems() still works afterwards.
    std::vector<FieldInfo> TakeFields() { return std::move(m_fields); }
    // Names listed twice; the first stays.
    const std::vector<std::string>& problems() const { return m_problems; }

  private:
    // Every entry passes through here, as the name is the JSON key and must find one field.
    FieldTable& Add(FieldInfo f) {
        if (FindFieldIn(m_fields, f.name)) {
            m_problems.push_back("field '" + f.name + "' is listed twice");
            return *this;
        }
        m_fields.push_back(std::move(f));
        return *this;
    }

    template <class S>
    static std::vector<FieldInfo> MembersWithDefaults(const FieldTable<S>& table) {
        std::vector<FieldInfo> members = table.fields();
        // The defaults come from writing out a value-initialised S. A type without a default
        // constructor keeps null defaults.
        if constexpr (std::is_default_constructible_v<S>) {
            S fresh{};
            for (FieldInfo& m : members) m.defaultValue = m.write(&fresh, FieldWriteContext{});
        }
        return members;
    }

    // Walks the keys of the JSON, not the fields, so a field that is left out keeps its current
    // value: {"money": 5} changes money alone. The first failure stops the read, and fields read
    // before it stay changed.
    static bool ReadStruct(const std::vector<FieldInfo>& fields, void* owner, const Json& j,
                           FieldReadContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object of fields, got " + codec::Kind(j));
        std::string base = ctx.path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* f = FindFieldIn(fields, it.key());
            if (!f)
                return ctx.Fail("unknown field '" + it.key() + "' (known: " + FieldNameList(fields) + ")");
            ctx.path = base + "." + it.key();
            if (!f->read(owner, *it, ctx)) return false;
        }
        ctx.path = base;
        return true;
    }

    // Writes every field, also those equal to their default.
    static Json WriteStruct(const std::vector<FieldInfo>& fields, const void* owner,
                            const FieldWriteContext& ctx) {
        Json o = Json::object();
        for (const FieldInfo& f : fields) o[f.name] = f.write(owner, ctx);
        return o;
    }

    std::vector<FieldInfo> m_fields;
    std::vector<std::string> m_problems;
};

}  // namespace sakanova::engine
