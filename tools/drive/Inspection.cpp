#include "drive/Inspection.h"

#include "drive/Target.h"
#include "engine/Engine.h"
#include "engine/draw/Text.h"

#include <fmt/core.h>

namespace Drive {

namespace {

std::string_view FaultOf(const Text& text) {
    if (text.GetText().find("empty!!") != std::string::npos)
        return "has no translation";
    if (text.HasMissingGlyph())
        return "lacks a glyph";
    return text.IsClipped() ? "is clipped" : "";
}

} // namespace

std::vector<std::string> FindBadTexts() {
    std::vector<std::string> problems;
    // Texts that are only scrolled out of view count too: the player will get to them.
    for (const Ref<Text>& text : Engine::Current().Root().GetComponentsInChildren<Text>()) {
        if (!text->IsRunning() || !IsVisible(text->GetNode()))
            continue;
        if (const std::string_view fault = FaultOf(*text); !fault.empty())
            problems.push_back(fmt::format("{} {}: \"{}\"", text->GetNode().Path(), fault, text->GetText()));
    }
    return problems;
}

} // namespace Drive
