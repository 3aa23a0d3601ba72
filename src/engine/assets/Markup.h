#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where something was written. The file's name belongs to the template library.
struct Origin {
    std::string_view file;
    int line = 0;

    /// "file:line: problem".
    std::string Describe(std::string_view problem) const;
    /// Throws that as a `ContentError`.
    [[noreturn]] void Fail(std::string_view problem) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
    /// Differs from `origin` when the value came through a parameter.
    Origin valueOrigin;
    /// The file that wrote it, as an index into the blueprint's scopes.
    int scope = 0;
    /// Its value is a parameter that was left empty, so it counts as not written.
    bool blank = false;
    /// The node or a component has read it.
    bool taken = false;
};

/// Attributes in rising order of precedence, each name once.
class Attributes : public std::vector<Attribute> {
public:
    Attribute* Find(std::string_view name);
    const Attribute* Find(std::string_view name) const;
    void Set(Attribute attribute);
    void Remove(std::string_view name);
};

/// One element of an XML file, as written.
struct Markup {
    std::string name;
    Origin origin;
    Attributes attributes;
    std::vector<Markup> children;

    /// The root element of `text`. Throws `ContentError`.
    static Markup Parse(std::string text, std::string_view file);

    const Attribute& Required(std::string_view attribute) const;
    /// Fails on any other attribute.
    void AllowOnly(std::initializer_list<std::string_view> names) const;
};
