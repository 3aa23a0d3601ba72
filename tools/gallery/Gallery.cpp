/*
 * Runs scripts in the engine and checks what is on screen at each shot. When a session's engine
 * starts, Watch hooks into template building, so that NoteScreens can tie built nodes to declared
 * screens. Shoot then marks the visible ones as seen. The marks outlive a scene, so
 * ReportUnseenScreens belongs after the last one.
 */
#include "gallery/Gallery.h"

#include "drive/Inspection.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"
#include "engine/Engine.h"
#include "engine/assets/TemplateLibrary.h"
#include "game/ui/UIBase.h"

void Gallery::PlayScene(const std::filesystem::path& file) {
    try {
        Drive::Session session(options);
        session.onEngineStarted = [this] { Watch(); };
        Drive::Script script(session);
        script.onShot = [&](const std::string& name) { Shoot(session, std::filesystem::path(name).stem()); };
        script.PlayFile(file);
        session.Finish();
    } catch (const std::exception& fault) {
        // A scene that throws counts as one problem, and the caller can go on to the next scene.
        Report(file.stem().string(), fault.what());
    }
}

void Gallery::ReportUnseenScreens() {
    for (const auto& [key, name] : screens)
        if (!seenScreens.contains(key))
            Report(name, fmt::format("is in no picture ({})", key));
}

void Gallery::Watch() {
    screenNodes.clear();
    Engine::Current().Templates().onBuilt = std::bind_front(&Gallery::NoteScreens, this);
    // This runs again for each session, but emplace leaves existing keys alone, so nothing is
    // doubled.
    for (const Kestovan::DeclaredScreen& screen : Kestovan::DeclaredScreens())
        screens.emplace(screen.path.Path, screen.name);
}

void Gallery::NoteScreens(const Blueprint& blueprint, const std::vector<Node*>& nodes) {
    // A screen may be part of another, or be built on one, so every file that had a hand in a node counts.
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int scope = blueprint.nodes[i].element.scope; scope != Blueprint::None;
             scope = blueprint.scopes[scope].user)
            if (screens.contains(blueprint.scopes[scope].key))
                screenNodes.emplace_back(nodes[i], blueprint.scopes[scope].key);
}

void Gallery::Shoot(Drive::Session& session, const std::string& name) {
    // A repeated name is reported but still inspected, and its picture goes to the same path as
    // the earlier one.
    if (!shots.insert(name).second)
        Report(name, "two shots have this name");
    if (!folder.empty())
        session.Shot(folder / (name + ".png"));

    for (const std::string& problem : Drive::FindBadTexts())
        Report(name, problem);
    for (const auto& [node, key] : screenNodes)
        if (node && node->IsActive() && Drive::IsVisible(*node))
            seenScreens.insert(key);
}

void Gallery::Report(std::string_view where, std::string_view problem) {
    fmt::print(stderr, "{} ({}): {}\n", where, options.language, problem);
    ++problems;
}
