// The tower's units in battle, and the small screens about their battle types.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "drive/commands/TowerBattleCommands.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/core/TimeSystem.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerBottom.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameRps.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupTowerHelpRps.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/ui/UISystem.h"

#include <vector>

namespace Drive {

namespace {

// Acts on the units of the current battle by slot and opens the small screens around it. Unit()
// finds the unit for the slot commands and values, counting from 0 and failing on a slot outside
// the battle's list. The screens are opened through Screens(); of these, the help and the hand of
// rock-paper-scissors need no battle, while tower-bottom takes its team from one. The tower-cut
// command needs both a battle and its loaded top bar.
Ref<MiniGameLumpet> Unit(int slot) {
    const auto& units = Battle()->GetTowerLumpetList();
    if (slot < 0 || slot >= static_cast<int>(units.size()))
        Fail("the battle has no slot {}", slot);
    return units[slot];
}

} // namespace

DRIVE_COMMAND("tower-help-rps", "opens the help on the battle types", [] {
    Screens().OpenUI<PopupTowerHelpRps>(&Screens(), [](const Ref<PopupTowerHelpRps>& popup) { popup->Init(); });
});
DRIVE_COMMAND("tower-rps", "starts a hand of rock-paper-scissors",
              [] { Screens().OpenUI<MiniGameRps>(&Screens(), [](const Ref<MiniGameRps>& game) { game->Init(); }); });
DRIVE_COMMAND("tower-effect SLOT TYPE VALUE SECONDS", "lays an effect of that type on the battle's unit in that slot",
              [](Session& session, int slot, int type, float value, int seconds) {
                  const Ref<MiniGameLumpet> unit = Unit(slot);
                  const TowerSkillEffect effect(0, static_cast<Kestovan::TowerSkillType>(type), value,
                                                TimeSystem::GetCurTime().AddSeconds(seconds));
                  unit->ApplySkillEffect(effect);
                  // The visuals are updated after the effect has been applied, so that they are
                  // worked out with the new effect included. The frame that follows lets the
                  // change play on.
                  unit->UpdateSkillVisualEffect();
                  session.Step();
              });
DRIVE_COMMAND("tower-cut TYPE", "announces a boss skill of that type over the battle, and starts nothing after it",
              [](Session& session, int type) {
                  // The row is static, so it still exists after the command returns. Each use
                  // overwrites its type, and its other fields keep their initial values.
                  static Kestovan::TowerMonsterSkillData skill;
                  skill.type = type;
                  const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
                  // The announcement belongs to the battle's top bar, so a missing bar is reported
                  // before it is used.
                  if (!hud)
                      Fail("the battle's bar is not loaded");
                  hud->SkillCut()->Init(skill, *Battle()->Boss()->MonsterData(), {});
                  session.Step();
              });

DRIVE_COMMAND("tower-bottom", "opens the bar of the battle's skill buttons, which nothing in the game opens", [] {
    // The team is read before the bar is opened, so with no battle on the command fails without
    // opening it. The callback then keeps its own copy of the list.
    const std::vector<int> team = Battle()->SelectLumpet();
    Screens().OpenUI<HudTowerBottom>(&Screens(), [team](const Ref<HudTowerBottom>& bar) { bar->Init(team); });
});

DRIVE_VALUE("tower-unit-charge SLOT", "how far that unit's skill has charged, 0 to 1",
            [](int slot) { return Unit(slot)->CoolTime().Get(); });
DRIVE_VALUE("tower-unit-damage SLOT", "what that unit adds to a tap", [](int slot) { return Unit(slot)->GetDamage(); });
// Counts the entries in the unit's effect list, so two effects of the same type count as two.
DRIVE_VALUE("tower-unit-effects SLOT", "how many timed effects lie on that unit",
            [](int slot) { return static_cast<int>(Unit(slot)->SkillEffectList().size()); });

} // namespace Drive
