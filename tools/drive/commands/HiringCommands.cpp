// The hire board, the hire seats and the card exchange.

#include "drive/Command.h"
#include "engine/base/Ref.h"
#include "game/core/GameRoot.h"
#include "game/managers/HireSystem.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/managers/hire/seats/PopupHire.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ReviseHireCardData.h"

namespace Drive {

DRIVE_COMMAND("hire-seats", "makes the hire seats and opens them", [] {
    // The hire data is made before the popup opens, so that it is there when Init runs.
    GameRoot::Instance().HireSystem->HireDataInit();
    Screens().OpenUI<PopupHire>(&Screens(), [](const Ref<PopupHire>& popup) { popup->Init(); });
});

DRIVE_VALUE("candidate ROW PLACE", "on the hire board, both from 0; 0 before a draw and -1 once hired",
            [](int row, int place) {
                const ReviseHireCardData& board = HireBoard();
                // The array holds pointers so that the three lists are not copied. Row 0 is
                // hireIdx1 and row 2 is hireIdx3; at() throws for a row outside these rather than
                // reading past the array.
                return std::array{&board.hireIdx1, &board.hireIdx2, &board.hireIdx3}.at(row)->at(place);
            });

} // namespace Drive
