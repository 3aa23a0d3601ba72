/*
 * Checks a link and starts `xdg-open` on it without waiting for the outcome; a detached thread
 * collects the child when it ends, so that no zombie stays behind.
 */
#include "platform/Links.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Links {

bool IsSafe(std::string_view link) {
    const bool known = link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
    // Unsigned, since a plain `char` may be negative, and then the bytes of letters beyond ASCII
    // would count as control characters.
    return known && std::ranges::none_of(link, [](unsigned char letter) { return letter < ' '; });
}

bool Open(const std::string& link) {
    if (!IsSafe(link)) {
        Log::Warning("\"{}\" is not a web or mail link", link);
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = link;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error is the return value, not `errno`. Success means that the opener started, not that
    // it could show the link.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("{} cannot be started: {}", program, std::strerror(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Links
