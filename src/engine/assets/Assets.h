#pragma once

// Templates are loaded by key: "UI/Popup/PopupGift" is content/templates/UI/Popup/PopupGift.xml. A file is parsed
// once. A load never finishes inside the call: it finishes on a later frame, in the order of the requests, and the new
// tree is active and created before the callback runs. A load whose owner or parent has died by then makes nothing.
// A missing or malformed template is a logged error with file and line, and its callback does not run.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Assets {

bool Exists(std::string_view key);
/// Every template, kit pieces included, in alphabetical order.
std::vector<std::string> Keys();
/// A `<Color>` of Styles.xml.
std::optional<Color> NamedColor(std::string_view name);
/// The same, for code that names one: a colour that the palette lacks throws `ContentError`.
Color PaletteColor(std::string_view name);
/// A step of the type scale, in pixels.
std::optional<float> NamedFontSize(std::string_view name);

/// For tests and tools: more templates, which replace those of the same keys. `Styles` adds to the styles there are.
void AddFolder(const std::filesystem::path& folder);
void AddTemplate(std::string_view key, std::string xml);

/// An empty `parent` is the scene that is current when the load finishes. The new node is named after its first
/// `component`, or else after the last word of the key.
void Instantiate(std::string_view key, const Ref<Node>& parent, Owner owner, Callback<Ref<Node>> onLoaded = {});

/// The same, handing over the new node's `T`.
template <class T>
void Instantiate(std::string_view key, const Ref<Node>& parent, Owner owner, Callback<Ref<T>> onLoaded) {
    Instantiate(key, parent, std::move(owner),
                [onLoaded](const Ref<Node>& node) { onLoaded(node->GetComponent<T>()); });
}

/// Makes an instance inside the call, for the cells of a list. Throws `ContentError` for a bad template.
Ref<Node> InstantiateNow(std::string_view key, const Ref<Node>& parent);

/// Destroys an instance at the end of the frame. Nothing, or the same one twice, is harmless.
void Release(const Ref<Node>& instance);

/// Replaces the current scene by that template on a later frame, in order with the other loads.
void LoadScene(std::string_view key, Owner owner, Callback<Ref<Node>> onLoaded);
/// Replaces the current scene by an empty one on a later frame.
void UnloadScene(Owner owner, Callback<> onUnloaded);

} // namespace Assets

/// A field that names the template of a cell: `cardresult="UI/Component/ItemCard"`.
template <class T>
struct Prototype : AssetKey {
    Ref<T> Make(const Ref<Node>& parent) const {
        return Assets::InstantiateNow(*this, parent)->template GetComponent<T>();
    }
};
