/*
 * Cuts the type's name out of the signature it is given and throws it in a `NullReference`;
 * without the marker, the whole signature is named.
 */
#include "engine/base/Ref.h"

#include <string>
#include <string_view>

void ThrowNullReference(const char* where) {
    std::string_view type = where;
    constexpr std::string_view Marker = "T = ";
    if (const size_t start = type.find(Marker); start != std::string_view::npos) {
        type.remove_prefix(start + Marker.size());
        type = type.substr(0, type.rfind(']'));
    }
    throw NullReference("used a " + std::string(type) + " that is missing or gone");
}
