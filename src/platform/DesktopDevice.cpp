/*
 * Answers questions about the computer the game runs on: the player's language comes from the
 * environment, the machine and system names from `uname`. Links go to `Links::Open`, and the
 * screen saver is switched off through SDL. Nothing is cached here, so each call asks again.
 */
#include "platform/DesktopDevice.h"

#include "platform/Links.h"

#include <SDL.h>
#include <fmt/core.h>

#include <sys/utsname.h>

namespace {

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

std::string DesktopDevice::LanguageOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    if (language.size() != 2)
        return "en";
    // Twi has the code that the game uses for traditional Chinese.
    if (language == "tw")
        return "en";
    // Only the first entry of a list counts: "zh_CN:zh_TW" gives "zh", while "zh_TW.UTF-8" and
    // "zh-Hant" give "tw".
    for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (language == "zh" && locale.substr(0, locale.find(':')).find(traditional) != std::string_view::npos)
            return "tw";
    return std::string(language);
}

std::string DesktopDevice::Language() const {
    // An empty variable counts as unset. The first one with a value decides, even when its
    // language falls back to English.
    for (const char* const variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* const locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return "en";
}

std::string DesktopDevice::Model() const {
    return fmt::format("Desktop {}", SystemNames().machine);
}

std::string DesktopDevice::OperatingSystem() const {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

bool DesktopDevice::OpenLink(const std::string& link) {
    return Links::Open(link);
}

void DesktopDevice::KeepAwake() {
    SDL_DisableScreenSaver();
}
