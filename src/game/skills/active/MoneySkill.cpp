/*
 * Plays the cast, then a coin shower, and pays the player when the shower ends, as one chain of
 * timed steps. The payout comes last, so a chain that stops early pays nothing.
 */
#include "game/skills/active/MoneySkill.h"

#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/StageValues.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"

namespace {

constexpr float ShowerSeconds = 2;

} // namespace

void MoneySkill::Act() {
    Cast<LumpetSkillEffectActiveMoney>()
        .Call([this] { cachedEffect.Play<LumpetSkillEffectMoney>(targetLumpet->Position()); })
        .Delay(ShowerSeconds)
        .Call([this] {
            targetLumpet->Resume();
            cachedEffect.Return();
            Pay();
        });
}

void MoneySkill::Pay() const {
    // A row without arguments still gets the whole show, but no money.
    if (Row().args.empty())
        return;
    const bool isEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    // The first argument goes through GetOfflineValue, so the sum is an amount of currency, not
    // the seconds themselves.
    ProjectUtility::PlayGoodsEffect(
        Config::RewardType::Currency, isEvent ? Config::CurrencyID::EventMoney : Config::CurrencyID::Money,
        ProjectUtility::GetOfflineValue(Row().args[0]), {.ispopup = true, .underOrder = true});
}
