/*
 * Plays scripts line by line: each line is split, its first word is looked up among the registered
 * commands, and the rest goes to that command as arguments. A line may play a further file, so
 * `files` works as a stack that guides the lookup of names and stops endless inclusion.
 */
#include "drive/Script.h"

#include "drive/Arguments.h"
#include "drive/Command.h"
#include "drive/Failure.h"

#include <fstream>
#include <sstream>

namespace Drive {

void Script::Play(std::string_view lines, std::string_view origin) {
    std::istringstream stream{std::string(lines)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        try {
            // The split words are a temporary that lives until PlayLine returns, long enough for
            // the views passed on from it.
            PlayLine(SplitLine(line));
        } catch (const std::exception& fault) {
            // Any standard exception becomes a Failure here, which is what PlayFile catches. With
            // nested files each level puts its own place in front.
            Fail("{}:{}: {}\n  {}", origin, number, line.substr(line.find_first_not_of(" \t")), fault.what());
        }
    }
}

void Script::PlayFile(const std::filesystem::path& name) {
    const std::filesystem::path file = Locate(name);
    // Locate gives canonical paths, so one file under two names is recognised. Only files still
    // being played are listed, so playing one twice in a row is allowed.
    if (std::ranges::count(files, file) > 0)
        Fail("{} includes itself", file.string());
    std::ifstream stream(file);
    if (!stream)
        Fail("{} cannot be read", file.string());
    std::ostringstream lines;
    lines << stream.rdbuf();

    files.push_back(file);
    try {
        Play(lines.str(), file.string());
    } catch (const Failure&) {
        // The stack must shrink on failure too, or later names would be looked for beside a file
        // that is no longer playing.
        files.pop_back();
        throw;
    }
    files.pop_back();
}

std::filesystem::path Script::Locate(const std::filesystem::path& name) const {
    const std::filesystem::path beside = files.empty() ? name : files.back().parent_path() / name;
    // The first match wins, so a file beside the current script hides one of the same name
    // elsewhere.
    for (const std::filesystem::path& file : {beside, name, LUMPETS_JOURNEYS / name})
        if (std::filesystem::is_regular_file(file))
            return std::filesystem::canonical(file);
    Fail("there is no script {}", name.string());
}

void Script::PlayLine(Words words) {
    if (words.empty())
        return;
    const auto found = Command::Lines().find(words.front().text);
    if (found == Command::Lines().end())
        Fail("\"{}\" is not a script line; see drive --help", words.front().text);

    const Command& command = found->second;
    if (command.kind == Command::Kind::GameLine && !session.IsRunning())
        session.Launch();
    Arguments arguments(*this, words.subspan(1));
    command.run(arguments);
    // Checked after each line, so that an error is reported with the line that led to it.
    session.CheckErrors();
}

std::string Script::Expand(const Word& word) const {
    if (word.quoted || !word.text.starts_with('$'))
        return word.text;
    // Variables are kept without the `$`, so it is cut off before the lookup.
    const auto found = variables.find(word.text.substr(1));
    if (found == variables.end())
        Fail("nothing is remembered as {}", word.text);
    return found->second;
}

} // namespace Drive
