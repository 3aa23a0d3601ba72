#pragma once

#include "drive/Session.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <map>
#include <set>

struct Blueprint;

/// Plays scene scripts, inspects the screen at each of their shots, and keeps track of which screens were seen.
class Gallery {
public:
    /// With an empty `pictureFolder` nothing is drawn.
    Gallery(std::filesystem::path pictureFolder, Drive::SessionOptions sessionOptions)
        : folder(std::move(pictureFolder)), options(std::move(sessionOptions)) {}

    /// Each scene has a new player.
    void PlayScene(const std::filesystem::path& file);
    /// Reports the screens and panels that were in no shot so far.
    void ReportUnseenScreens();

    int ShotCount() const { return Count(shots); }
    int ProblemCount() const { return problems; }

private:
    void Watch();
    void NoteScreens(const Blueprint& blueprint, const std::vector<Node*>& nodes);
    void Shoot(Drive::Session& session, const std::string& name);
    void Report(std::string_view where, std::string_view problem);

    std::filesystem::path folder;
    Drive::SessionOptions options;

    /// The nodes of the scene being played that came from a screen's template, with its key.
    std::vector<std::pair<Ref<Node>, std::string>> screenNodes;
    /// The template of each class that declares one, with the class's name.
    std::map<std::string, std::string, std::less<>> screens;
    std::set<std::string> seenScreens;
    std::set<std::string> shots;
    int problems = 0;
};
