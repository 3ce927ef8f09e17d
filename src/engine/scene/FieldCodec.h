/*
 * Converts between JSON and typed members through one FieldCodec specialisation per type, chosen
 * at compile time. Read either stores the value and returns true or reports a reason through
 * ctx.Fail, while Write produces JSON that Read can normally take back. Composite codecs delegate
 * to the shared helpers or to the codecs of their elements. References finish in two stages: Read
 * queues a PendingRef holding a pointer to the member, and its assign callback fills that member
 * later, so the member must not move in between.
 */
#pragma once
// How each field type is written in a template: numbers, strings, vectors as arrays,
// rotations as Euler degrees, ranges as [x, y], curves as {"keys": [[t, v, in, out], ...]},
// enumerations by name, references as {"ref": id} and lists as arrays of any of these.
// Reads are strict: a value of the wrong shape fails with a reason, never a silent default.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Range.h"
#include "engine/meta/EnumNames.h"
#include "engine/scene/FieldInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"

namespace sakanova::engine {

template <class V>
struct FieldCodec {
    // The condition depends on V, so it fails only when a member of an unsupported type is
    // actually used, not whenever the header is included.
    static_assert(sizeof(V) == 0,
                  "this member type cannot be a template field: use one listed in engine/scene/FieldCodec.h, "
                  "and for an enumeration specialise engine::EnumNames (engine/meta/EnumNames.h)");
};

namespace codec {

// "a string", "an array", ... for messages.
inline std::string Kind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a decimal number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        default:
            return "an unknown value";
    }
}

// Whole numbers may be written as 3 or 3.0; 3.5 is refused.
inline bool ReadWhole(const Json& j, long double lo, long double hi, long double* out,
                      FieldReadContext& ctx) {
    // One wide type lets signed, unsigned and decimal input share a single range check.
    long double v;
    // The JSON library's is_number_integer is also true for unsigned numbers, so unsigned is
    // tested first; otherwise a value above the int64 maximum would be converted to a negative
    // one.
    if (j.is_number_unsigned())
        v = static_cast<long double>(j.get<uint64_t>());
    else if (j.is_number_integer())
        v = static_cast<long double>(j.get<int64_t>());
    else if (j.is_number_float()) {
        v = j.get<double>();
        // NaN fails here because it never equals itself; an infinity passes and is caught by the
        // range check.
        if (std::floor(v) != v) return ctx.Fail("expected a whole number, got " + j.dump());
    } else
        return ctx.Fail("expected a whole number, got " + Kind(j));
    // Both bounds are inclusive, and out is left untouched on failure.
    if (v < lo || v > hi) return ctx.Fail("the number " + j.dump() + " is out of range");
    *out = v;
    return true;
}

// Whole numbers are accepted too, but beyond 2^53 they may be rounded to the nearest double.
inline bool ReadNumber(const Json& j, double* out, FieldReadContext& ctx) {
    if (!j.is_number()) return ctx.Fail("expected a number, got " + Kind(j));
    *out = j.get<double>();
    return true;
}

// The caller's buffer must hold n floats. Values before a bad one have already been written when
// this fails, which is why callers pass a local array and copy it to the member only on success.
inline bool ReadFloats(const Json& j, float* out, size_t n, FieldReadContext& ctx) {
    if (!j.is_array() || j.size() != n)
        return ctx.Fail("expected an array of " + std::to_string(n) + " numbers, got " +
                        (j.is_array() ? std::to_string(j.size()) + " values" : Kind(j)));
    for (size_t i = 0; i < n; ++i) {
        // Positions in messages count from 1.
        if (!j[i].is_number())
            return ctx.Fail("expected an array of " + std::to_string(n) + " numbers, value " +
                            std::to_string(i + 1) + " is " + Kind(j[i]));
        out[i] = static_cast<float>(j[i].get<double>());
    }
    return true;
}

// Short floats print as written ("0.1", not "0.10000000149").
inline Json Num(float f) {
    double d = static_cast<double>(f);
    // JSON has no spelling for infinity or NaN, so they are written as null, which the float codec
    // refuses to read.
    if (!std::isfinite(d)) return nullptr;
    char buf[32];
    // Tries 6, 7, then 8 significant digits and keeps the first text that parses back to the same
    // float. For 0.1f, widening alone gives about 0.100000001490116, but six digits give "0.1",
    // which returns to 0.1f, so 0.1 is written. If none of the three survives the trip, the
    // widened value is written in full.
    for (int prec = 6; prec < 9; ++prec) {
        std::snprintf(buf, sizeof buf, "%.*g", prec, d);
        if (static_cast<float>(std::strtod(buf, nullptr)) == f) return std::strtod(buf, nullptr);
    }
    return d;
}

// The same name serves the field's type name, the targetType of a pending reference and its error
// messages, so all three agree.
template <class T>
std::string RefTypeName() {
    if constexpr (std::is_same_v<T, GameObject>)
        return "GameObject";
    else if constexpr (std::is_same_v<T, Transform>)
        return "Transform";
    else if constexpr (requires { T::StaticTypeName(); })
        return T::StaticTypeName();
    else
        return "Component";  // an abstract base without a registered name
}

// Codecs without a list of choices yield an empty one, so callers need not know which types have
// choices.
template <class V>
std::vector<std::string> Choices() {
    if constexpr (requires { FieldCodec<V>::Choices(); })
        return FieldCodec<V>::Choices();
    else
        return {};
}

}  // namespace codec

template <>
struct FieldCodec<bool> {
    static std::string TypeName() { return "bool"; }
    static bool Read(const Json& j, bool& v, FieldReadContext& ctx) {
        // 0, 1 and "true" are refused; only the JSON literals count.
        if (!j.is_boolean()) return ctx.Fail("expected true or false, got " + codec::Kind(j));
        v = j.get<bool>();
        return true;
    }
    static Json Write(const bool& v, const FieldWriteContext&) { return v; }
};

template <>
struct FieldCodec<int32_t> {
    static std::string TypeName() { return "int"; }
    static bool Read(const Json& j, int32_t& v, FieldReadContext& ctx) {
        long double d;
        if (!codec::ReadWhole(j, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), &d,
                              ctx))
            return false;
        // Exact, because ReadWhole has already confirmed a whole number within the int32 limits.
        v = static_cast<int32_t>(d);
        return true;
    }
    static Json Write(const int32_t& v, const FieldWriteContext&) { return v; }
};

template <>
struct FieldCodec<int64_t> {
    static std::string TypeName() { return "int64"; }
    static bool Read(const Json& j, int64_t& v, FieldReadContext& ctx) {
        // Integers written without a decimal point bypass ReadWhole, so the full 64-bit range is
        // kept exactly even where long double is no wider than double.
        if (j.is_number_integer() && !j.is_number_unsigned()) {
            v = j.get<int64_t>();
            return true;
        }
        if (j.is_number_unsigned()) {
            // 9223372036854775807 still fits; one more is refused instead of wrapping to a
            // negative number.
            if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                return ctx.Fail("the number " + j.dump() + " is out of range");
            v = static_cast<int64_t>(j.get<uint64_t>());
            return true;
        }
        long double d;
        // Decimal spellings of whole numbers are exact only up to 2^53.
        if (!codec::ReadWhole(j, -9007199254740992.0L, 9007199254740992.0L, &d, ctx)) return false;
        v = static_cast<int64_t>(d);
        return true;
    }
    static Json Write(const int64_t& v, const FieldWriteContext&) { return v; }
};

template <>
struct FieldCodec<float> {
    static std::string TypeName() { return "float"; }
    static bool Read(const Json& j, float& v, FieldReadContext& ctx) {
        double d;
        if (!codec::ReadNumber(j, &d, ctx)) return false;
        // Tested while still a double, since narrowing a value such as 1e39 would go beyond what a
        // float can hold.
        if (std::fabs(d) > std::numeric_limits<float>::max())
            return ctx.Fail("the number " + j.dump() + " is out of range");
        v = static_cast<float>(d);
        return true;
    }
    static Json Write(const float& v, const FieldWriteContext&) { return codec::Num(v); }
};

template <>
struct FieldCodec<double> {
    static std::string TypeName() { return "double"; }
    static bool Read(const Json& j, double& v, FieldReadContext& ctx) {
        return codec::ReadNumber(j, &v, ctx);
    }
    // Written as it is: the digit search in Num is only for floats.
    static Json Write(const double& v, const FieldWriteContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static std::string TypeName() { return "string"; }
    static bool Read(const Json& j, std::string& v, FieldReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a string, got " + codec::Kind(j));
        v = j.get<std::string>();
        return true;
    }
    static Json Write(const std::string& v, const FieldWriteContext&) { return v; }
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string TypeName() { return "Vec" + std::to_string(N); }
    static bool Read(const Json& j, V& v, FieldReadContext& ctx) {
        // Four is the longest glm vector, so one buffer size serves each N.
        float f[4];
        if (!codec::ReadFloats(j, f, N, ctx)) return false;
        for (glm::length_t i = 0; i < N; ++i) v[i] = f[i];
        return true;
    }
    static Json Write(const V& v, const FieldWriteContext&) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(codec::Num(v[i]));
        return a;
    }
};

// Rotations are edited as Euler degrees [x, y, z], applied Z, X, then Y.
template <>
struct FieldCodec<Quat> {
    static std::string TypeName() { return "Quat"; }
    static bool Read(const Json& j, Quat& v, FieldReadContext& ctx) {
        float f[3];
        if (!codec::ReadFloats(j, f, 3, ctx)) return false;
        v = QuatFromEuler(Vec3(f[0], f[1], f[2]));
        return true;
    }
    static Json Write(const Quat& v, const FieldWriteContext& ctx) {
        return FieldCodec<Vec3>::Write(EulerFromQuat(v), ctx);
    }
};

template <>
struct FieldCodec<Range> {
    static std::string TypeName() { return "Range"; }
    static bool Read(const Json& j, Range& v, FieldReadContext& ctx) {
        float f[2];
        // The order of the two ends is not checked here; [5, 2] is passed on as it stands.
        if (!codec::ReadFloats(j, f, 2, ctx)) return false;
        v = Range{f[0], f[1]};
        return true;
    }
    static Json Write(const Range& v, const FieldWriteContext&) {
        return Json::array({codec::Num(v.x), codec::Num(v.y)});
    }
};

template <>
struct FieldCodec<IntRange> {
    static std::string TypeName() { return "IntRange"; }
    static bool Read(const Json& j, IntRange& v, FieldReadContext& ctx) {
        if (!j.is_array() || j.size() != 2)
            return ctx.Fail("expected an array of 2 whole numbers, got " +
                            (j.is_array() ? std::to_string(j.size()) + " values" : codec::Kind(j)));
        // Both ends go into locals first, so a bad second value leaves the member as it was. Each
        // follows the int rules: [1.0, 3] is accepted and [1.5, 3] is not.
        int32_t x, y;
        if (!FieldCodec<int32_t>::Read(j[0], x, ctx) || !FieldCodec<int32_t>::Read(j[1], y, ctx))
            return false;
        v = IntRange{x, y};
        return true;
    }
    static Json Write(const IntRange& v, const FieldWriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<AnimationCurve> {
    static std::string TypeName() { return "AnimationCurve"; }
    static bool Read(const Json& j, AnimationCurve& v, FieldReadContext& ctx) {
        if (!j.is_object())
            return ctx.Fail("expected a curve {\"keys\": [[time, value, in, out], ...]}, got " +
                            codec::Kind(j));
        // Extra keys are refused so that a misspelling is reported instead of being ignored.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "keys")
                return ctx.Fail("unknown key '" + it.key() + "' in a curve (only \"keys\")");
        auto keys = j.find("keys");
        if (keys == j.end() || !keys->is_array()) return ctx.Fail("a curve needs \"keys\": an array of keys");
        std::vector<CurveKey> out;
        for (size_t i = 0; i < keys->size(); ++i) {
            const Json& k = (*keys)[i];
            // Zeros stand in for missing tangents: the key [0.5, 1] becomes time 0.5, value 1 and
            // both tangents 0.
            float f[4] = {0, 0, 0, 0};
            size_t n = k.is_array() ? k.size() : 0;
            // A length of 3 is refused because it would give one tangent without the other.
            // Anything that is not an array has n = 0 and fails here as well.
            if (n != 2 && n != 4)
                return ctx.Fail("curve key " + std::to_string(i + 1) +
                                " must be [time, value] or [time, value, inTangent, outTangent]");
            if (!codec::ReadFloats(k, f, n, ctx)) return false;
            out.push_back(CurveKey{f[0], f[1], f[2], f[3]});
        }
        // The member is replaced only once every key has been read. An empty "keys" array is
        // accepted and gives a curve built from no keys.
        v = AnimationCurve(std::move(out));
        return true;
    }
    static Json Write(const AnimationCurve& v, const FieldWriteContext&) {
        Json keys = Json::array();
        // Tangents are written even when zero, so a key read as [0.5, 1] comes back as [0.5, 1, 0,
        // 0].
        for (const CurveKey& k : v.Keys())
            keys.push_back(Json::array({codec::Num(k.time), codec::Num(k.value), codec::Num(k.inTangent),
                                        codec::Num(k.outTangent)}));
        return Json{{"keys", keys}};
    }
};

// An enumeration that does not satisfy NamedEnum misses this specialisation and lands on the
// primary template's compile-time message.
template <NamedEnum E>
struct FieldCodec<E> {
    static std::string TypeName() { return "enum"; }
    static std::vector<std::string> Choices() { return EnumNameList<E>(); }
    static bool Read(const Json& j, E& v, FieldReadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a name (" + List() + "), got " + codec::Kind(j));
        auto e = EnumFromName<E>(j.get<std::string>());
        // The message lists accepted names, so a typing error can be corrected from the message
        // alone.
        if (!e) return ctx.Fail("unknown name \"" + j.get<std::string>() + "\" (one of " + List() + ")");
        v = *e;
        return true;
    }
    static Json Write(const E& v, const FieldWriteContext&) {
        const char* n = EnumToName(v);
        if (n) return n;
        return static_cast<int64_t>(v);  // a value without a name; reading it back fails loudly
    }

  private:
    static std::string List() {
        std::string out;
        int count = 0;
        for (const auto& n : EnumNameList<E>()) {
            // The check is made on reaching the thirteenth name, so exactly twelve are listed in
            // full and longer lists end in ", ...".
            if (count++ == 12) return out + ", ...";
            if (!out.empty()) out += ", ";
            out += n;
        }
        return out;
    }
};

// {"ref": N} names an object or a component of the same file by its id; an optional
// "path": "Child/Grandchild" walks down from that object. null leaves the field empty.
template <class T>
struct FieldCodec<ObjectRef<T>> {
    static std::string TypeName() { return "ref<" + codec::RefTypeName<T>() + ">"; }
    static bool Read(const Json& j, ObjectRef<T>& v, FieldReadContext& ctx) {
        // Cleared before any check, so both null and a failed read leave the reference empty,
        // unlike the scalar codecs, which keep the old value on failure.
        v.Reset(nullptr);
        if (j.is_null()) return true;
        if (!j.is_object()) return ctx.Fail("expected a reference {\"ref\": id}, got " + codec::Kind(j));
        PendingRef p;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "ref") {
                // Ids must be written as integers: 3.0 is refused here, although an int field
                // would take it.
                if (!it->is_number_integer() || it->get<int64_t>() <= 0)
                    return ctx.Fail("\"ref\" must be a positive whole number (an id), got " + it->dump());
                p.id = it->get<int64_t>();
            } else if (it.key() == "path") {
                if (!it->is_string()) return ctx.Fail("\"path\" of a reference must be a string");
                p.childPath = it->get<std::string>();
            } else {
                return ctx.Fail("unknown key '" + it.key() + "' in a reference (\"ref\" and \"path\")");
            }
        }
        // Zero is refused above, so an id still at 0 means the "ref" key was absent.
        if (p.id == 0) return ctx.Fail("a reference needs \"ref\": id");
        // The field's path is copied now because ctx.path changes as reading moves on, while the
        // reference is settled later.
        p.fieldPath = ctx.path;
        p.targetType = codec::RefTypeName<T>();
        // The callback keeps this raw address, so the member and any list containing it must stay
        // in place until assign has run.
        ObjectRef<T>* target = &v;
        // Receives the object found and, when the id named a component, that component too. It
        // returns false with a reason in error when the target does not suit T; the member then
        // stays empty.
        p.assign = [target](GameObject* object, Component* component, std::string* error) {
            if constexpr (std::is_same_v<T, GameObject>) {
                target->Reset(object);
            } else if constexpr (std::is_same_v<T, Transform>) {
                // A Transform is taken from the object itself, so the component argument is not
                // consulted.
                target->Reset(object->transform());
            } else if (component) {
                // The id named a component, which must itself be a T or derive from it; no other
                // component on the object is tried.
                T* t = dynamic_cast<T*>(component);
                if (!t) {
                    *error = std::string("it points at a ") + component->TypeName() + ", not a " +
                             codec::RefTypeName<T>();
                    return false;
                }
                target->Reset(t);
            } else {
                // The id named an object, so a component of type T is looked up on it.
                T* t = object->GetComponent<T>();
                if (!t) {
                    *error =
                        "object '" + object->name() + "' has no " + codec::RefTypeName<T>() + " component";
                    return false;
                }
                target->Reset(t);
            }
            return true;
        };
        ctx.refs.push_back(std::move(p));
        return true;
    }
    static Json Write(const ObjectRef<T>& v, const FieldWriteContext& ctx) {
        // An empty reference, a context without an id lookup and a target the lookup does not know
        // are all written as null, which reads back as empty.
        if (v.id() == 0 || !ctx.idOf) return nullptr;
        auto id = ctx.idOf(v.id());
        if (!id) return nullptr;
        // Only the id is written: a reference read with a "path" comes back naming its final
        // target directly.
        return Json{{"ref", *id}};
    }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string TypeName() { return "list<" + FieldCodec<V>::TypeName() + ">"; }
    // A list of enumerations offers the names of its element type.
    static std::vector<std::string> Choices() { return codec::Choices<V>(); }
    static bool Read(const Json& j, std::vector<V>& v, FieldReadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected an array, got " + codec::Kind(j));
        // Sized first and never grown afterwards: pending references point into the elements.
        v.clear();
        // Fresh elements start from their default values. The old contents are already gone, so a
        // failure part way leaves a list of the new length with the remaining elements at their
        // defaults.
        v.resize(j.size());
        std::string base = ctx.path;
        for (size_t i = 0; i < j.size(); ++i) {
            // Extends the path for each element, so the third entry of "items" is "items[2]" and a
            // nested list gives "items[2][0]". Pending references copy this text.
            ctx.path = base + "[" + std::to_string(i) + "]";
            // std::vector<bool> packs its values into bits and hands out proxies, which cannot
            // bind to the bool& that Read takes, so the value goes through a local.
            if constexpr (std::is_same_v<V, bool>) {
                bool b = false;
                if (!FieldCodec<bool>::Read(j[i], b, ctx)) return false;
                v[i] = b;
            } else {
                if (!FieldCodec<V>::Read(j[i], v[i], ctx)) return false;
            }
        }
        // Restored so that whatever is read next does not inherit the last index. After a failure
        // the path keeps naming the element that failed.
        ctx.path = base;
        return true;
    }
    static Json Write(const std::vector<V>& v, const FieldWriteContext& ctx) {
        Json a = Json::array();
        for (size_t i = 0; i < v.size(); ++i) {
            // The cast turns a possible bit proxy into a plain bool before it becomes JSON.
            if constexpr (std::is_same_v<V, bool>)
                a.push_back(static_cast<bool>(v[i]));
            else
                a.push_back(FieldCodec<V>::Write(v[i], ctx));
        }
        return a;
    }
};

}  // namespace sakanova::engine
