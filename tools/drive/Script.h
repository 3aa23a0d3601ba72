#pragma once

#include "drive/Arguments.h"

#include <filesystem>
#include <map>

namespace Drive {

/// Plays script lines on a session. A line that fails throws a `Failure` that names its file and number.
class Script {
public:
    explicit Script(Session& played) : session(played) {}

    /// `origin` names the lines in messages.
    void Play(std::string_view lines, std::string_view origin = "script");
    /// A relative name is looked for beside the script being played, in the current folder, and in tests/journeys.
    void PlayFile(const std::filesystem::path& name);
    void PlayLine(Words words);

    Session& GetSession() const { return session; }
    void Remember(const std::string& name, std::string value) { variables[name] = std::move(value); }
    /// The word's text, or for `$name` what was remembered.
    std::string Expand(const Word& word) const;

    /// When set, takes the place of writing the file that a `shot` line names.
    std::function<void(const std::string& name)> onShot;

private:
    std::filesystem::path Locate(const std::filesystem::path& name) const;

    Session& session;
    std::map<std::string, std::string> variables;
    /// The files being played, outermost first.
    std::vector<std::filesystem::path> files;
};

} // namespace Drive
