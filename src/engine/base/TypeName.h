#pragma once

#include <string_view>

/// The name of `T` without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name = name.substr(0, name.find_first_of("];"));
    return name.substr(name.rfind(':') + 1);
}
