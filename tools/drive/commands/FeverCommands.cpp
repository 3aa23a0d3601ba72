// The fever, which nothing in play sets going.

#include "drive/Command.h"
#include "drive/Session.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "game/core/GameRoot.h"
#include "game/skills/FeverSystem.h"
#include "game/skills/screens/PageFever.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

namespace Drive {

namespace {

FeverSystem& Fever() {
    return *GameRoot::Instance().FeverSystem;
}

// Drives the fever by hand at 60 frames to the second: 2 seconds make 120 rounds of one game step
// and one fever update. With 0 seconds nothing runs.
void RunFever(Session& session, int seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        session.Step();
        // Comes after the step, so each fever update sees the frame that was just played.
        Fever().Update();
    }
}

void OpenDustPage() {
    Screens().OpenUI<PageFever>(&Screens(), [](const Ref<PageFever>& page) {
        page->TutorialMode(true);
        // The dust is added when the page is deleted, and the pointer is read at that moment, so
        // it flies from where the pointer is then, not from where it was at opening.
        page->AddDeleteListener([] { Fever().AddFeverGageByDust(Input::PointerPosition()); });
    });
}

} // namespace

DRIVE_COMMAND("fever-fill POINTS", "sets the gauge", [](int points) {
    CurMode().FeverGage = points;
    // The points are written straight into the mode's record, so the gauge on screen has to be
    // refreshed separately.
    Fever().UpdateUI();
});
DRIVE_COMMAND("fever-dust", "opens the dustpan; a dust dropped in it flies to the gauge", OpenDustPage);
DRIVE_COMMAND("fever-coin", "shows a coin going in", [] { Screens().OpenUI<PageFeverInsertCoin>(); });
DRIVE_COMMAND("fever-start", "spends a coin on a fever", [] { Fever().StartFever(); });
DRIVE_COMMAND("fever-run SECONDS", "plays on with the fever's clock running", RunFever);

DRIVE_VALUE("fever", "a fever runs", [] { return Fever().FeverTime.Get(); });
DRIVE_VALUE("fever-points", "the gauge", [] { return CurMode().FeverGage; });

} // namespace Drive
