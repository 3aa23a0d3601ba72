/*
 * Gathers the declarations of one or more style files into tables and lays the resulting
 * attributes over those of an element. `Read` sorts each entry into its table, and a later file
 * overrides an earlier one by writing to the same key. References from one style to another stay
 * as text until `Apply` follows them, so a style may build on one that is declared further down or
 * in a later file.
 */
#include "engine/assets/Styles.h"

#include "engine/assets/Markup.h"
#include "engine/base/Math.h"
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <set>

void Styles::Read(const Markup& file) {
    if (file.name != "Styles")
        file.origin.Fail("the root of this file is <Styles>");
    // Duplicates are looked for within this file only, and by element and name together: a Color
    // and a Style may share a name. Entries without a `name`, such as a Style with `for`, are not
    // compared.
    std::set<std::pair<std::string, std::string>> declared;
    for (const Markup& entry : file.children) {
        if (const Attribute* const name = entry.attributes.Find("name"))
            if (!declared.emplace(entry.name, name->value).second)
                entry.origin.Fail(fmt::format("\"{}\" is declared twice", name->value));

        if (entry.name == "Color") {
            ReadColor(entry);
        } else if (entry.name == "FontSize") {
            ReadFontSize(entry);
        } else if (entry.name == "Style") {
            ReadStyle(entry);
        } else if (entry.name == "Implies") {
            entry.AllowOnly({"attribute", "component", "field"});
            const std::string& attribute = entry.Required("attribute").value;
            // A repeated attribute replaces the earlier implication, even one from the same file,
            // and moves to the end of the list.
            std::erase_if(implications, [&](const Implication& earlier) { return earlier.attribute == attribute; });
            implications.push_back({attribute, entry.Required("component").value, entry.Required("field").value});
        } else {
            entry.origin.Fail(fmt::format("<{}> is not a Color, a FontSize, a Style or an Implies", entry.name));
        }
    }
}

void Styles::ReadColor(const Markup& entry) {
    entry.AllowOnly({"name", "value"});
    const Attribute& value = entry.Required("value");
    Color color;
    if (!ParseValue(value.value, color))
        value.origin.Fail(fmt::format("\"{}\" is not a colour", value.value));
    colors[entry.Required("name").value] = color;
}

void Styles::ReadFontSize(const Markup& entry) {
    entry.AllowOnly({"name", "value"});
    const Attribute& value = entry.Required("value");
    float pixels = 0;
    if (!ParseValue(value.value, pixels) || pixels <= 0)
        value.origin.Fail(fmt::format("\"{}\" is not a size in pixels", value.value));
    fontSizes[entry.Required("name").value] = pixels;
}

void Styles::ReadStyle(const Markup& entry) {
    // `for` makes the style a default for elements of that name; without it the style must have a
    // `name` to be asked for by.
    const bool isDefault = entry.attributes.Find("for") != nullptr;
    const Attribute& key = entry.Required(isDefault ? "for" : "name");
    Attributes style = entry.attributes;
    // The key says where the style is filed and must not be laid over elements with the rest. It
    // is removed from the copy, as `key` is still needed below.
    style.Remove(key.name);
    (isDefault ? defaults : named)[key.value] = std::move(style);
}

std::optional<Color> Styles::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

std::optional<float> Styles::FindFontSize(std::string_view name) const {
    const auto found = fontSizes.find(name);
    return found == fontSizes.end() ? std::nullopt : std::optional(found->second);
}

void Styles::ApplyDefaults(std::string_view element, Attributes& attributes) const {
    if (const auto found = defaults.find(element); found != defaults.end())
        Apply(found->second, attributes, 0);
}

void Styles::ApplyNamed(const Attribute& names, Attributes& attributes, int depth) const {
    for (const std::string_view name : SplitWords(names.value)) {
        const auto found = named.find(name);
        if (found == named.end())
            names.valueOrigin.Fail(fmt::format("there is no style \"{}\"", name));
        // A chain of different styles can be no deeper than their number, so going past it proves
        // a loop. With two styles that build on each other the depth runs 0, 1, 2 and fails at 3.
        // Sharing a base between two styles is no loop and passes.
        if (depth > Count(named))
            names.origin.Fail(fmt::format("the style \"{}\" builds on itself", name));
        Apply(found->second, attributes, depth + 1);
    }
}

void Styles::Apply(const Attributes& style, Attributes& attributes, int depth) const {
    // Bases go first so that the style's own attributes win: a size of 40 here covers the base's
    // 20. Defaults may have bases too, and enter at depth 0.
    if (const Attribute* const bases = style.Find("style"))
        ApplyNamed(*bases, attributes, depth);
    for (const Attribute& attribute : style)
        if (attribute.name != "style")
            attributes.Set(attribute);
}
