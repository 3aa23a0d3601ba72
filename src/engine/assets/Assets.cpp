/*
 * Gives game code one set of functions over the current engine's template library and load queue.
 * Lookups go straight to the library. Instantiating, loading and unloading scenes put a closure in
 * the queue, and the building happens when the queue runs it, through `InstantiateNow`, which
 * turns a blueprint into nodes.
 */
#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/assets/Blueprint.h"
#include "engine/assets/Instancing.h"
#include "engine/assets/LoadQueue.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/base/Callback.h"
#include "engine/base/ContentError.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <fmt/core.h>

namespace Assets {

namespace {

TemplateLibrary& Library() {
    return Engine::Current().Templates();
}

LoadQueue& Loads() {
    return Engine::Current().Loads();
}

} // namespace

bool Exists(std::string_view key) {
    return Library().Exists(key);
}

std::vector<std::string> Keys() {
    return Library().Keys();
}

std::optional<Color> NamedColor(std::string_view name) {
    return Library().GetStyles().FindColor(name);
}

Color PaletteColor(std::string_view name) {
    if (const std::optional<Color> color = NamedColor(name))
        return *color;
    throw ContentError(fmt::format("Styles.xml has no colour \"{}\"", name));
}

std::optional<float> NamedFontSize(std::string_view name) {
    return Library().GetStyles().FindFontSize(name);
}

void AddFolder(const std::filesystem::path& folder) {
    Library().AddFolder(folder);
}

void AddTemplate(std::string_view key, std::string xml) {
    Library().AddText(key, std::move(xml));
}

void Instantiate(std::string_view key, const Ref<Node>& parent, Owner owner, Callback<Ref<Node>> onLoaded) {
    // The new tree's hooks may end the owner, so it is asked again before the callback.
    const Callback<Ref<Node>> deliver(owner, std::move(onLoaded));
    Loads().Add(std::string(key), std::move(owner), [key = std::string(key), parent, deliver] {
        // A parent that was never set means the current scene and passes. One that was set and has
        // died since fails both tests, so nothing is built.
        if (parent || !parent.WasSet())
            deliver(InstantiateNow(key, parent));
    });
}

Ref<Node> InstantiateNow(std::string_view key, const Ref<Node>& parent) {
    Blueprint& blueprint = Library().GetBlueprint(key);
    // This asks whether a parent was given, not whether it still lives; `Instantiate` has checked
    // that before it comes here.
    const Ref<Node> instance = BuildInstance(blueprint, parent.WasSet() ? *parent : Engine::Current().Scene());
    // The root's own `active` setting is applied last, when the whole tree has been built.
    instance->SetActive(blueprint.nodes.front().settings.active);
    return instance;
}

void Release(const Ref<Node>& instance) {
    if (instance)
        instance->Destroy();
}

void LoadScene(std::string_view key, Owner owner, Callback<Ref<Node>> onLoaded) {
    const Callback<Ref<Node>> deliver(owner, std::move(onLoaded));
    Loads().Add(std::string(key), std::move(owner), [key = std::string(key), deliver] {
        // A missing or unreadable file fails here, while the old scene still stands.
        Library().GetBlueprint(key);
        // The old scene is destroyed before the new tree is built, so neither the new hooks nor
        // the callback can reach its nodes.
        deliver(InstantiateNow(key, &Engine::Current().ReplaceScene()));
    });
}

void UnloadScene(Owner owner, Callback<> onUnloaded) {
    const Callback<> deliver(owner, std::move(onUnloaded));
    // Unloading takes its turn in the queue, so asked for after a `LoadScene` it clears that scene
    // and not the one before.
    Loads().Add("unloading the scene", std::move(owner), [deliver] {
        Engine::Current().ReplaceScene();
        deliver();
    });
}

} // namespace Assets
