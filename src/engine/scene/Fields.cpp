/*
 * Runs an object's declared bindings once, emptying its list, and deals out field names in the
 * order of the fields.
 */
#include "engine/scene/Fields.h"
#include "engine/base/EnumNames.h"

void FieldBinder::Fill(TemplateFields& object) {
    for (const auto& bind : std::exchange(object.unbound, {}))
        bind(*this);
}

std::string_view FieldBinder::TakeName(std::string_view& names) {
    const std::string_view name = NameInList(names, 0);
    // After the last name, npos + 1 wraps to 0 and nothing is removed.
    names.remove_prefix(names.find(',') + 1);
    return name;
}
