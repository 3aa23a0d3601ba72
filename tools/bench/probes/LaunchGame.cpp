// The game on a player's machine, in an offscreen window, up to the first frame that shows its first screen. It then
// stops itself, to be measured. The argument is the data folder.

#include "engine/Engine.h"
#include "game/core/Game.h"
#include "platform/DesktopMachine.h"
#include "platform/SdlWindow.h"
#include "platform/Settings.h"

#include <csignal>

int main(int argc, char** argv) {
    if (argc != 2)
        return 1;
    DesktopMachine machine(argv[1], SdlWindow::Kind::Offscreen);
    machine.device.settings.Set(Settings::TimeUrl, "");
    Engine engine(machine.Parts(1));
    StartGame();
    machine.Run(
        engine,
        [&] {
            if (IsFirstScreenUp()) {
                machine.FinishDrawing();
                std::raise(SIGSTOP);
            }
            return IsFirstScreenUp() || GameStartFailure();
        },
        IsGameStarting);
    return 1;
}
