/*
 * Registers template sources under keys and does the costly work on demand: a source is parsed on
 * first use, and a blueprint is expanded from it and cached. Styles are kept apart, as a list of
 * sources that are read in the order they were added. Adding a source drops the derived
 * blueprints, but parsed markup stays with its source.
 */
#include "engine/assets/TemplateLibrary.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/Expansion.h"
#include "engine/assets/Markup.h"
#include "engine/assets/Styles.h"
#include "engine/base/ContentError.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
    if (!is_directory(folder))
        return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            Add(entry.path().lexically_relative(folder).replace_extension().generic_string(), {entry.path().string()});
}

void TemplateLibrary::AddText(std::string_view key, std::string text) {
    Add(key, {fmt::format("{}.xml", key), std::move(text)});
}

void TemplateLibrary::Add(std::string_view key, Source source) {
    // A deque keeps its elements in place when it grows at the end, so the pointers in `templates`
    // and `styleSources` stay good. A replaced source also remains.
    Source* const added = &sources.emplace_back(std::move(source));
    if (key == "Styles") {
        styleSources.push_back(added);
        styles.reset();
    } else {
        templates[std::string(key)] = added;
    }
    // A blueprint can contain other templates, so one new source may make several stale.
    // References from `GetBlueprint` end here, and those from `GetStyles` when styles were added;
    // do not hold them across an addition.
    blueprints.clear();
}

std::vector<std::string> TemplateLibrary::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, source] : templates)
        keys.push_back(key);
    return keys;
}

const Markup& TemplateLibrary::Source::Parsed() {
    // If parsing throws, nothing is stored and the next call tries again.
    if (markup)
        return *markup;
    if (text)
        return markup.emplace(Markup::Parse(*text, file));
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw ContentError(fmt::format("{}: cannot be read", file));
    return markup.emplace(Markup::Parse({std::istreambuf_iterator<char>(stream), {}}, file));
}

const Markup& TemplateLibrary::GetMarkup(std::string_view key) {
    const auto found = templates.find(key);
    if (found == templates.end())
        throw ContentError(fmt::format("there is no template \"{}\"", key));
    return found->second->Parsed();
}

Blueprint& TemplateLibrary::GetBlueprint(std::string_view key) {
    const auto found = blueprints.find(key);
    if (found != blueprints.end())
        return found->second;
    // The expansion is finished before anything is inserted, so a failure leaves no entry. Map
    // entries do not move, so earlier references survive new blueprints.
    return blueprints.emplace(key, ExpandTemplate(*this, key)).first->second;
}

const Styles& TemplateLibrary::GetStyles() {
    if (styles)
        return *styles;
    // They are in place while they are read, so that a colour can be given by the name of an earlier one.
    styles.emplace();
    try {
        for (Source* const source : styleSources)
            styles->Read(source->Parsed());
    } catch (...) {
        // Without this, the next call would take the half-read styles for complete ones.
        styles.reset();
        throw;
    }
    return *styles;
}
