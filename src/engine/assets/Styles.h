#pragma once

#include "engine/assets/Markup.h"
#include "engine/base/Math.h"

#include <map>
#include <optional>

/// What `Styles.xml` declares: named colours, the type scale, sets of attributes, and attributes that stand for a
/// component.
class Styles {
public:
    struct Implication {
        std::string attribute;
        std::string component;
        std::string field;
    };

    /// Adds one file's declarations; they replace an earlier file's of the same names.
    void Read(const Markup& file);

    std::optional<Color> FindColor(std::string_view name) const;
    /// A step of the type scale, in pixels.
    std::optional<float> FindFontSize(std::string_view name) const;
    /// Lays the defaults of elements of that name over `attributes`.
    void ApplyDefaults(std::string_view element, Attributes& attributes) const;
    /// Lays the styles that `names` lists over `attributes`, in order.
    void ApplyNamed(const Attribute& names, Attributes& attributes, int depth = 0) const;
    const std::vector<Implication>& Implications() const { return implications; }

private:
    void ReadColor(const Markup& entry);
    void ReadFontSize(const Markup& entry);
    void ReadStyle(const Markup& entry);
    void Apply(const Attributes& style, Attributes& attributes, int depth) const;

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> fontSizes;
    std::map<std::string, Attributes, std::less<>> named;
    std::map<std::string, Attributes, std::less<>> defaults;
    std::vector<Implication> implications;
};
