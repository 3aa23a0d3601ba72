// Which counter or button of the bars each kind of reward flies to.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/tower/battle/HudTowerTop.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/ui/hud/HudOutGameBottom.h"
#include "game/ui/hud/HudOutGameTop.h"

using Config::RewardType;

namespace {

/// Where that place is once the bar is back from under a popup. Zero when the bar is not loaded or has no such place.
template <class Bar, class Place, class... Args>
Vec2 PlaceOn(Place place, Args... args) {
    const Ref<Bar> bar = Screens().GetUI<Bar>();
    const Vec2 position = bar ? (*bar.*place)(args...) : Vec2{};
    return position == Vec2{} ? position : position - bar->SlideOffset();
}

template <class Top, class Bottom>
Vec2 PlaceOnBars(int rewardType, int rewardIdx) {
    switch (rewardType) {
    case RewardType::Currency: return PlaceOn<Top>(&Top::GetHUDWorldPos, rewardIdx);
    case RewardType::Card:
    case RewardType::Manager: return PlaceOn<Bottom>(&Bottom::GetCardBtnPos);
    case RewardType::Item: return PlaceOn<Bottom>(&Bottom::GetShopBtnPos);
    case RewardType::Lumpet: return PlaceOn<Bottom>(&Bottom::GetLumpetBtnPos);
    default: return {};
    }
}

/// The tower lobby's bar: tickets, tower coins and cash on their own places, everything else on the back button.
Vec2 PlaceOnTowerTop(int rewardType, int rewardIdx) {
    const Ref<HudTowerTop> top = MiniGameTower::curHudTop;
    if (!top)
        return {};
    switch (rewardType) {
    case RewardType::MiniGameTicket: return top->GetTicketPos();
    case RewardType::Currency:
        if (rewardIdx == Config::CurrencyID::TowerCoin)
            return top->GetTowerCoinPos();
        return rewardIdx == Config::CurrencyID::Cash ? top->GetCashPos() : top->GetBackPos();
    case RewardType::Card:
    case RewardType::Manager:
    case RewardType::Item:
    case RewardType::Monument:
    case RewardType::Lumpet: return top->GetBackPos();
    default: return {};
    }
}

Vec2 PlaceOfMonument(int idx) {
    const auto monument = GameRoot::Instance().OutGameSystem->FindMonumentObject(idx);
    return monument ? Canvas::ScreenPosition(monument->GetNode()) : Vec2{};
}

} // namespace

Vec2 GameRoot::GetRewardEndPos(int rewardType, int rewardIdx, bool /*ispopup*/) const {
    if (rewardType == RewardType::StageClearDoll)
        return PlaceOn<HUD>(&HUD::GetMenuPos);
    // Tickets land on the tower lobby's bar wherever they are won.
    if (rewardType == RewardType::MiniGameTicket || curGameType == GameType::MiniGame)
        return PlaceOnTowerTop(rewardType, rewardIdx);

    const bool onIsland = curGameType == GameType::OutGame;
    if (rewardType == RewardType::Monument)
        return onIsland ? PlaceOfMonument(rewardIdx) : PlaceOn<HUDBottom>(&HUDBottom::GetOutGameBtnPos);
    return onIsland ? PlaceOnBars<HudOutGameTop, HudOutGameBottom>(rewardType, rewardIdx)
                    : PlaceOnBars<HUD, HUDBottom>(rewardType, rewardIdx);
}
