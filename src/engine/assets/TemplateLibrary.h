#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/assets/Markup.h"
#include "engine/assets/Styles.h"
#include "engine/scene/Node.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>

/// Knows every template by key, and parses and expands each when it is first asked for.
class TemplateLibrary {
public:
    /// A later template replaces an earlier one of the same key; a later `Styles` adds to the earlier.
    void AddFolder(const std::filesystem::path& folder);
    void AddText(std::string_view key, std::string text);

    bool Exists(std::string_view key) const { return templates.contains(key); }
    std::vector<std::string> Keys() const;

    // These throw `ContentError`.
    const Markup& GetMarkup(std::string_view key);
    Blueprint& GetBlueprint(std::string_view key);
    const Styles& GetStyles();

    /// For tools: hears of each new instance, with its nodes in the blueprint's order.
    std::function<void(const Blueprint&, const std::vector<Node*>&)> onBuilt;

private:
    struct Source {
        std::string file;
        /// Unset for one that is read from its file.
        std::optional<std::string> text;
        std::optional<Markup> markup;

        const Markup& Parsed();
    };

    void Add(std::string_view key, Source source);

    /// Never shrinks, since origins point at the file names.
    std::deque<Source> sources;
    std::map<std::string, Source*, std::less<>> templates;
    std::vector<Source*> styleSources;
    std::optional<Styles> styles;
    std::map<std::string, Blueprint, std::less<>> blueprints;
};
