#pragma once

#include <optional>
#include <span>
#include <string_view>

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

/// The `position`-th name of a comma-separated list.
constexpr std::string_view NameInList(std::string_view list, size_t position) {
    for (; position > 0; --position)
        list.remove_prefix(list.find(',') + 1);
    list.remove_prefix(list.find_first_not_of(' '));
    return list.substr(0, list.find(','));
}

/// The values of an enumeration with their names.
template <class E, size_t Size>
struct EnumNameList {
    constexpr EnumNameList(std::string_view list, const E (&values)[Size]) {
        for (size_t i = 0; i < Size; ++i) {
            entries[i] = {NameInList(list, 0), values[i]};
            list.remove_prefix(list.find(',') + 1);
        }
    }

    EnumName<E> entries[Size];
};

/// Lets content name an enumeration's values: `ENUM_NAMES(Align, Left, Center, Right)`, in the enumeration's
/// namespace. Inside a class, write `friend` before it.
#define ENUM_NAMES(Enum, ...)                                                                                          \
    inline std::span<const EnumName<Enum>> NamesOf(Enum) {                                                             \
        using enum Enum;                                                                                               \
        static constexpr EnumNameList names(#__VA_ARGS__, {__VA_ARGS__});                                              \
        return names.entries;                                                                                          \
    }

template <class E>
concept NamedEnum = requires(E value) { NamesOf(value); };

/// Empty for a value that has no name.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const auto& entry : NamesOf(value))
        if (entry.value == value)
            return entry.name;
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : NamesOf(E{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}
