// Lines about the tower's capsules and quick wins.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "game/tower/economy/PopupTowerGachaInfo.h"
#include "game/tower/economy/PopupTowerGachaReward.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Drive {

// Opens the two capsule popups on given data and reads back what the odds popup displays. Both
// commands go through Screens().OpenUI and fill the popup in its callback, and neither draws or
// grants anything itself. The capsule-odds-shown value needs the popup that capsule-odds opens,
// and adds up its rows from their label texts rather than from the tables.
DRIVE_COMMAND("capsule-odds GROUP", "opens a capsule's odds, as a shop cell's odds button does", [](int group) {
    Screens().OpenUI<PopupTowerGachaInfo>(&Screens(),
                                          [group](const Ref<PopupTowerGachaInfo>& popup) { popup->Init(group); });
});

DRIVE_COMMAND("capsule-result GROUP TYPE IDX COUNT",
              "shows an opened capsule of the group with that reward, as a draw does once it has granted it",
              [](int group, int type, int idx, const BigInt& count) {
                  // The arguments are captured by copy, so the callback does not depend on the
                  // command's own parameters. It sets the capsule group first and the reward
                  // second.
                  Screens().OpenUI<PopupTowerGachaReward>(&Screens(), [=](const Ref<PopupTowerGachaReward>& popup) {
                      popup->SetCapsule(group);
                      popup->Set(type, idx, count);
                  });
              });

DRIVE_VALUE("capsule-odds-shown", "the percentages that the open odds popup shows, added up", [] {
    const auto popup = Screens().GetUI<PopupTowerGachaInfo>();
    // A popup that exists but is inactive counts as closed, so the rows of a hidden one are not
    // added up.
    if (!popup || !popup->GetNode().IsActive())
        Fail("no capsule's odds are open");
    double total = 0;
    for (const Ref<ItemTowerGachaInfo>& row : popup->GetNode().GetComponentsInChildren<ItemTowerGachaInfo>()) {
        const std::string text = row->GetNode().Find("ratioText")->GetComponent<Text>()->GetText();
        double share = 0;
        // The number must be followed by exactly one percent sign and nothing else. "12.5%" parses
        // as 12.5 and leaves "%", while "12,5%" stops after 12, leaves ",5%" and fails.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), share);
        if (error != std::errc() || std::string_view(end, text.data() + text.size()) != "%")
            Fail("\"{}\" is no percentage", text);
        total += share;
    }
    // In hundredths, as they are shown.
    return std::round(total * 100) / 100;
});

DRIVE_VALUE("tower-coins", "the tower coins held", [] { return UserData().towerData->towerCoin.Get(); });

} // namespace Drive
