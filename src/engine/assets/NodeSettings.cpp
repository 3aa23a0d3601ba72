/*
 * Collects the placement attributes of an element and hands them to nodes. `Read` takes them in
 * list order, so a later one overrides an earlier one, and then derives what depends on several of
 * them; `Apply` copies the outcome to a node. `Read` has to come first, as it makes sure of a
 * pivot, and runs once per object, since it works opacity and margins into fields that already
 * hold values.
 */
#include "engine/assets/NodeSettings.h"

#include "engine/assets/Markup.h"
#include "engine/base/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// `Read` skips names that aren't here, so a name added to `ReadOne` has to be added here too.
// `ElementBinder` uses the same list to hold placement attributes back from components.
constexpr std::string_view Names[] = {"pos",    "size",     "width", "height",   "anchor",   "pivot",
                                      "margin", "floating", "scale", "rotation", "tint",     "opacity",
                                      "look",   "order",    "clips", "active",   "takesTaps"};

constexpr std::pair<std::string_view, Vec2> NamedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};

bool ParsePoint(std::string_view text, Vec2& point) {
    for (const auto& [name, named] : NamedPoints) {
        if (name == text) {
            point = named;
            return true;
        }
    }
    return ParseValue(text, point);
}

bool ParseLength(std::string_view text, Sizing& sizing, float& length) {
    sizing = text == "auto" ? Sizing::Auto : text == "fill" ? Sizing::Fill : Sizing::Fixed;
    // Clears a length read earlier, as when `width="fill"` follows `size="100 50"`.
    length = 0;
    return sizing != Sizing::Fixed || ParseValue(text, length);
}

} // namespace

bool NodeSettings::Covers(std::string_view attribute) {
    return std::ranges::count(Names, attribute) > 0;
}

void NodeSettings::Read(Attributes& attributes, Sizing defaultSizing) {
    layout.width = layout.height = defaultSizing;
    for (Attribute& attribute : attributes) {
        if (!Covers(attribute.name))
            continue;
        attribute.taken = true;
        if (!ReadOne(attribute.name, attribute.value))
            attribute.valueOrigin.Fail(fmt::format("{}=\"{}\" is not a valid value", attribute.name, attribute.value));
    }
    // Comes after the loop, so that the order of `anchor` and `pivot` doesn't matter, and before
    // the stretching, which needs the pivot and resets the anchors. `anchor="top-right"` alone
    // gives the pivot (1, 1).
    pivot = pivot.value_or(anchors.min);
    tint.a *= opacity;
    StretchWhereFilling();
}

bool NodeSettings::ReadOne(std::string_view name, std::string_view text) {
    if (name == "size") {
        const std::vector<std::string_view> sides = SplitWords(text);
        // A single word is both front and back: "100" sets both sides, while "100 fill" gives a
        // width of 100 and a filling height.
        return (sides.size() == 1 || sides.size() == 2) && ReadOne("width", sides.front()) &&
               ReadOne("height", sides.back());
    }
    const auto read = [&](std::string_view wanted, auto& value) { return name == wanted && ParseValue(text, value); };
    return (name == "width" && ParseLength(text, layout.width, size.x)) ||
           (name == "height" && ParseLength(text, layout.height, size.y)) || (name == "anchor" && ReadAnchor(text)) ||
           (name == "pivot" && ParsePoint(text, pivot.emplace())) || read("pos", position) ||
           read("margin", layout.margin) || read("floating", layout.floating) || read("scale", scale) ||
           read("rotation", rotation) || read("tint", tint) || read("opacity", opacity) || read("look", look) ||
           read("order", order) || read("clips", clips) || read("active", active) || read("takesTaps", takesTaps);
}

bool NodeSettings::ReadAnchor(std::string_view text) {
    const bool valid = ParsePoint(text, anchors.min);
    anchors.max = anchors.min;
    return valid;
}

void NodeSettings::StretchWhereFilling() {
    // With margins of 10 and 30 and a pivot of 0.5, the size becomes -40 and the position moves by
    // 10 - 0.5 * 40 = -10. The shift is added, so a given `pos` still counts.
    const auto stretch = [this](float Vec2::* axis, float before, float after) {
        anchors.min.*axis = 0;
        anchors.max.*axis = 1;
        size.*axis = -(before + after);
        position.*axis += before - *pivot.*axis * (before + after);
    };
    if (layout.width == Sizing::Fill)
        stretch(&Vec2::x, layout.margin.left, layout.margin.right);
    // y runs upward, as in `NamedPoints`, so the bottom margin is the one before.
    if (layout.height == Sizing::Fill)
        stretch(&Vec2::y, layout.margin.bottom, layout.margin.top);
}

void NodeSettings::Apply(Node& node) const {
    node.SetAnchors(anchors);
    node.SetPivot(*pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
    node.SetScale(scale);
    node.SetRotation(rotation);
    node.layout = layout;
    // The opacity is already part of this tint's alpha.
    node.tint = tint;
    node.look = look;
    node.order = order;
    node.clips = clips;
    node.takesTaps = takesTaps;
}
