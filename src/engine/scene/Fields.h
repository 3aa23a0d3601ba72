#pragma once

// A class lists the members that its template fills:
//
//     Ref<Image> icon;                  // the node with id="icon", or wherever the attribute icon="path" points
//     OptionalRef<Button> closeBtn;     // the same, but it may be absent
//     std::vector<Ref<Node>> stars;     // every node with id="stars", or the paths in stars="a b c"
//     float touchLockTime = 0.5f;       // the attribute touchLockTime="…", when given
//     std::vector<Rail> rails;          // one per child element <rails …/>; Rail derives from TemplateFields
//     TEMPLATE_FIELDS(icon, closeBtn, stars, touchLockTime, rails)
//
// Each class of a hierarchy lists only its own. docs/templates.md has the whole format.

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Node;
class Sprite;
class TemplateFields;

/// A field that a template may leave out.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

/// The key of another template. The loader checks that it exists.
struct AssetKey : std::string {};

/// A size of letters, in pixels. A template names a step of the type scale in `Styles.xml`.
struct FontSize {
    float pixels = 0;
};

/// The name of a `TEMPLATE_ACTION` that the component sends from its node. `check-content` checks that it arrives.
struct ActionName : std::string {};

// How an attribute's text becomes a value; false when it is not one. Overload it to add a type.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, AssetKey& value);
/// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
bool ParseValue(std::string_view text, Insets& value);
/// "#RRGGBB", "#RRGGBBAA" or a named colour, optionally followed by an opacity: "ink 0.5".
bool ParseValue(std::string_view text, Color& value);
/// A step of the type scale ("body"), or a number of pixels.
bool ParseValue(std::string_view text, FontSize& value);
/// "Atlas/Name"; empty for none.
bool ParseValue(std::string_view text, Sprite& value);

template <NamedEnum E>
bool ParseValue(std::string_view text, E& value) {
    const std::optional<E> parsed = ParseEnum<E>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// The words of an attribute that holds a list.
std::vector<std::string_view> SplitWords(std::string_view text);

template <class T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view word : SplitWords(text))
        if (!ParseValue(word, values.emplace_back()))
            return false;
    return true;
}

template <class T>
bool ParseValue(std::string_view text, std::optional<T>& value) {
    return ParseValue(text, value.emplace());
}

/// Fills fields from one element of a template. The template loader implements the lookups.
class FieldBinder {
public:
    /// Fills every field that `object` declared.
    void Fill(TemplateFields& object);

    /// `names` is the comma-separated list of the fields' names.
    template <class... Fields>
    void BindAll(std::string_view names, Fields&... fields) {
        (Bind(TakeName(names), fields), ...);
    }

protected:
    using Filter = bool (*)(const Component&);

    ~FieldBinder() = default;

    virtual std::optional<std::string_view> Attribute(std::string_view name) = 0;
    virtual std::vector<Node*> FindNodes(std::string_view name) = 0;
    /// For each node of that name its first component that passes; a node with none fails the load.
    virtual std::vector<Component*> FindComponents(std::string_view name, Filter passes) = 0;
    /// Calls `read` with a binder for each child element of that name.
    virtual void ForEachRecord(std::string_view name, const std::function<void(FieldBinder&)>& read) = 0;
    /// The field `name` holds an action that will be sent from this element's node.
    virtual void ExpectAction(std::string_view name, std::string_view action) = 0;
    /// Throws a `ContentError` with the element's file and line.
    [[noreturn]] virtual void Fail(std::string_view name, std::string_view problem) = 0;

private:
    static std::string_view TakeName(std::string_view& names);

    template <class T>
    void Bind(std::string_view name, T& value) {
        if (const auto text = Attribute(name); text && !ParseValue(*text, value))
            Fail(name, "is not a valid value");
    }

    void Bind(std::string_view name, ActionName& action) {
        Bind<std::string>(name, action);
        ExpectAction(name, action);
    }

    template <class T>
    void Bind(std::string_view name, std::vector<Ref<T>>& refs) {
        refs.clear();
        if constexpr (std::is_same_v<T, Node>) {
            for (T* node : FindNodes(name))
                refs.emplace_back(node);
        } else {
            const Filter isOne = [](const Component& found) { return dynamic_cast<const T*>(&found) != nullptr; };
            for (Component* component : FindComponents(name, isOne))
                refs.emplace_back(static_cast<T*>(component));
        }
    }

    template <class T>
    void Bind(std::string_view name, OptionalRef<T>& ref) {
        std::vector<Ref<T>> found;
        Bind(name, found);
        if (!found.empty())
            ref = found.front();
    }

    template <class T>
    void Bind(std::string_view name, Ref<T>& ref) {
        OptionalRef<T> found;
        Bind(name, found);
        if (!found)
            Fail(name, "is bound to nothing");
        ref = found;
    }

    template <std::derived_from<TemplateFields> Record>
    void Bind(std::string_view name, std::vector<Record>& records) {
        ForEachRecord(name, [&](FieldBinder& element) { element.Fill(records.emplace_back()); });
    }
};

/// Base of whatever a template fills: components, and the records inside them.
class TemplateFields {
public:
    TemplateFields() = default;
    // The declarations point at one object's members, so a copy takes none of them along.
    TemplateFields(const TemplateFields&) {}
    TemplateFields& operator=(const TemplateFields&) { return *this; }
    ~TemplateFields() = default;

protected:
    struct Declared {};

    Declared DeclareFields(std::function<void(FieldBinder&)> bind) {
        unbound.push_back(std::move(bind));
        return {};
    }

private:
    friend class FieldBinder;

    /// One entry for each class of the hierarchy, base first.
    std::vector<std::function<void(FieldBinder&)>> unbound;
};

#define TEMPLATE_FIELDS(...)                                                                                           \
    [[maybe_unused, no_unique_address]] Declared templateFields =                                                      \
        DeclareFields([this](FieldBinder& binder) { binder.BindAll(#__VA_ARGS__, __VA_ARGS__); });
