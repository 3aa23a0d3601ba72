// Shows the playground in a window, and reports on standard output what is done in it.

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/scene/Routine.h"
#include "platform/DesktopMachine.h"
#include "platform/TemporaryFolder.h"
#include "playground/Playground.h"

#include <iostream>

namespace {

/// Long enough for a popup to stand still.
constexpr float SettleSeconds = 1;

// Takes its arguments by value, so that the coroutine still has them after the wait.
Routine ReportPlace(std::string name, Ref<Node> node) {
    co_await Wait::Seconds(SettleSeconds);
    const Vec2 center = Input::CenterOf(*node);
    std::cout << name << ' ' << RoundToInt(center.x) << ' ' << RoundToInt(center.y) << std::endl;
}

Routine FollowPopup(Ref<Node> popup) {
    co_await ReportPlace("close-button", popup->Find("closeBtn"));
    // The Ref tests false once the popup's node has been destroyed, which happens at the end of
    // its hiding motion and not at the tap.
    co_await Wait::Until([popup] { return !popup; });
    std::cout << "closed" << std::endl;
}

} // namespace

int main() {
    bool failed = false;
    const Log::Sink log([&](Log::Level level, std::string_view message) {
        // Stays set once an error has been logged, so an early one still decides the exit status
        // after the run.
        failed = failed || level == Log::Level::Error;
        std::cerr << message << '\n';
    });
    // Declared before the machine that uses its path, so that it is removed only after the machine
    // is gone.
    const TemporaryFolder data;
    DesktopMachine machine(data.Path());
    Engine engine(machine.Parts(1));

    const Ref<Playground> playground = Playground::Open();
    playground->StartRoutine(ReportPlace("open-button", &playground->openBtn->GetNode()));
    // The routine is started on the playground and not on the popup, since it has to go on past
    // the popup's destruction to print its last line.
    playground->OnPopup.Subscribe(playground,
                                  [&](const Ref<Node>& popup) { playground->StartRoutine(FollowPopup(popup)); });
    playground->OnPicked.Subscribe(playground,
                                   [](const std::string& number) { std::cout << "picked " << number << std::endl; });
    machine.Run(engine);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
