#include "platform/SdlWindow.h"

#include "engine/base/Math.h"
#include "engine/draw/Graphic.h"
#include "platform/SdlMessageBox.h"
#include "platform/SdlSubsystems.h"
#include "platform/StartFailure.h"

#include <SDL.h>
#include <fmt/core.h>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

#if __has_feature(address_sanitizer)
// SDL unloads the graphics driver with the last window. What the driver keeps in its globals would then have nothing
// pointing at it and be reported as our leak, so under the sanitizer libraries stay loaded.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL opens the desktop's message bus with the first window and never shuts it down.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace {

constexpr const char* Title = "Lumpets";
constexpr int SmallestWidth = 216;
/// Leaves room for the title bar and a margin.
constexpr float ShareOfDesktop = 0.9f;

int HeightFor(int width) {
    return RoundToInt(width * ScreenSize.y / ScreenSize.x);
}

int WidthThatFits() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return SdlWindow::UsualWidth;
    const float scale = std::min(desktop.w / ScreenSize.x, desktop.h / ScreenSize.y) * ShareOfDesktop;
    return std::max(SmallestWidth, RoundToInt(ScreenSize.x * scale));
}

/// Where no graphics card is found, the window is drawn by a software renderer that starts a thread for every core.
/// Those threads would then take turns with the game's own step and the display's drawing thread, and each frame
/// would wait for whichever of them was held up. So they leave those two a core each, unless the player set a
/// number. It must be set before the renderer starts, and at most once, while no other thread may read it.
void LeaveCoresToTheGame() {
    static std::once_flag once;
    std::call_once(once, [] {
        constexpr int GameThreads = 2;
        cpu_set_t usable;
        CPU_ZERO(&usable);
        if (sched_getaffinity(0, sizeof(usable), &usable) != 0)
            return;
        const int threads = std::max(1, CPU_COUNT(&usable) - GameThreads);
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
    });
}

[[noreturn]] void GiveUp(const std::string& message) {
    SdlSubsystems::Stop(SDL_INIT_VIDEO);
    throw StartFailure(message);
}

} // namespace

SdlWindow::SdlWindow(Kind kind, int width, int height) {
    const bool onDesktop = kind == Kind::Desktop;
    if (!onDesktop) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // On a desktop SIGINT and SIGTERM arrive as a request to quit. Nobody reads an offscreen window's events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    LeaveCoresToTheGame();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!SdlSubsystems::Start(SDL_INIT_VIDEO))
        throw StartFailure(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    if (onDesktop && FellBackToNothing())
        GiveUp("There is no display to open a window on. Start the game from a desktop session.");

    if (onDesktop)
        width = WidthThatFits();
    if (onDesktop || height <= 0)
        height = HeightFor(width);
    const Uint32 flags = onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              flags | SDL_WINDOW_HIDDEN);
    if (!window)
        GiveUp(fmt::format("The window cannot be opened: {}", SDL_GetError()));
    if (onDesktop)
        SDL_SetWindowMinimumSize(window, SmallestWidth, HeightFor(SmallestWidth));
}

bool SdlWindow::FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void SdlWindow::TellIfUnseen(const std::string& message) {
    // A terminal is being read, and a pipe or a file belongs to a script that a box would hold up.
    struct stat output{};
    fstat(STDERR_FILENO, &output);
    if (isatty(STDERR_FILENO) || S_ISFIFO(output.st_mode) || S_ISREG(output.st_mode))
        return;
    if (const std::unique_ptr<SdlMessageBox> box = SdlMessageBox::Open(Title, message))
        box->Run();
    else
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title, message.c_str(), nullptr);
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window);
    SdlSubsystems::Stop(SDL_INIT_VIDEO);
}
