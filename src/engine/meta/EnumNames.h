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
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

}  // namespace sakanova::engine
