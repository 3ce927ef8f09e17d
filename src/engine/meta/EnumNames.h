#pragma once
// Names of enumeration members, written once per enumeration. Tables, templates and
// analytics texts name members by these words, so the spelling here is the external one.
//
//   template <>
//   struct engine::EnumNames<Shape> {
//       static constexpr std::array<std::pair<const char*, Shape>, 2> Entries() {
//           return {{{"Box", Shape::Box}, {"Sphere", Shape::Sphere}}};
//       }
//   };
//
// `Entries()` may return any range of {name, value} pairs. A specialisation may be written in
// namespace sakanova as `template <> struct engine::EnumNames<X> {...};`.
//
// Most enumerations are declared with SAKANOVA_ENUM below, which builds the enumeration and its
// names from one list so the two cannot drift apart.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace sakanova::engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::Entries();
};

// The member named exactly `name`, or none.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [n, v] : EnumNames<E>::Entries())
        if (name == n) return v;
    return std::nullopt;
}

// The first name of `value`, or nullptr when the value has no name.
template <NamedEnum E>
const char* EnumToName(E value) {
    for (const auto& [n, v] : EnumNames<E>::Entries())
        if (v == value) return n;
    return nullptr;
}

template <NamedEnum E>
std::vector<std::string> EnumNameList() {
    std::vector<std::string> out;
    for (const auto& [n, v] : EnumNames<E>::Entries()) out.emplace_back(n);
    return out;
}

// No two members share a value, so every value names exactly one member and its name reads
// back as that member.
template <NamedEnum E>
constexpr bool EnumValuesDistinct() {
    const auto entries = EnumNames<E>::Entries();
    for (auto a = entries.begin(); a != entries.end(); ++a)
        for (auto b = a + 1; b != entries.end(); ++b)
            if (a->second == b->second) return false;
    return true;
}

}  // namespace sakanova::engine

// Declares `enum class Name : Underlying` and its engine::EnumNames from one list. LIST(X) calls
// X(Member, value) once per member; the member's spelling is its name, and the value is written
// out because saves and tables store the numbers. The names keep the order of the list.
//
//   #define SAKANOVA_SHAPES(X) X(Box, 0) X(Sphere, 1)
//   SAKANOVA_ENUM(Shape, int32_t, SAKANOVA_SHAPES)
//
// Write it at namespace scope in namespace sakanova or one inside it.
#define SAKANOVA_ENUM(Name, Underlying, LIST)                                                              \
    enum class Name : Underlying { LIST(SAKANOVA_ENUM_MEMBER_) };                                          \
    template <>                                                                                            \
    struct sakanova::engine::EnumNames<Name> {                                                             \
        using Enum = Name;                                                                                 \
        static constexpr std::array<std::pair<const char*, Enum>, std::size_t{0} LIST(SAKANOVA_ENUM_ONE_)> \
        Entries() {                                                                                        \
            return {{LIST(SAKANOVA_ENUM_ENTRY_)}};                                                         \
        }                                                                                                  \
    };                                                                                                     \
    static_assert(sakanova::engine::EnumValuesDistinct<Name>(), #Name " gives two members one value")

#define SAKANOVA_ENUM_MEMBER_(member, value) member = value,
#define SAKANOVA_ENUM_ONE_(member, value) +1
#define SAKANOVA_ENUM_ENTRY_(member, value) {#member, Enum::member},
