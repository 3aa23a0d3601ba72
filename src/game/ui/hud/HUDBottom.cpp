/*
 * Wires the stage bar's buttons once on creation, then decides before each show which of them the
 * stage and the game type allow. The boost state and the coin balance are observed, so the boost
 * animation and the island dot follow them while the bar is up. Both ways out stamp the time in
 * the current mode's record before they ask for the change. The update pass moves the visitor's
 * button away from the exchange booth.
 */
#include "game/ui/hud/HUDBottom.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/island/OutGameSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageValues.h"
#include "game/stage/facilities/InGameFacilityEnd.h"
#include "game/ui/LocalizeString.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/hud/BottomBar.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(HUDBottom)

namespace {

/// Puts the node in the same place from the other side of its parent.
void Mirror(Node& node) {
    // The old anchors are copied first because both new ends come from them, and they swap roles
    // so that min stays below max. Anchors from 0 to 0.2 become 0.8 to 1, a pivot of 0 becomes 1
    // and an offset of 30 becomes -30. A second call restores the first layout.
    const Rect anchors = node.Anchors();
    node.SetAnchors({{1 - anchors.max.x, anchors.min.y}, {1 - anchors.min.x, anchors.max.y}});
    node.SetPivot({1 - node.Pivot().x, node.Pivot().y});
    node.SetAnchoredPosition({-node.AnchoredPosition().x, node.AnchoredPosition().y});
}

/// Offline earnings count from here.
void StampLeavingTime() {
    // Callers run this before the change of game type, while CurMode() still gives the records of
    // the stage being left.
    CurMode().LastLoginTime = TimeSystem::GetCurTime();
}

} // namespace

void HUDBottom::OnCreate() {
    BottomBar::OnCreate();
    BoostBtn->btn->OnClick.Subscribe(this, [this] { OnClickBoost(); });
    Ozrik_btn->OnClick.Subscribe(this, [this] { OnClickOzrik(); });
    OutGameBtn->OnClick.Subscribe(this, OnClickOutgame);
    OutGameBtn_two->OnClick.Subscribe(this, OnClickOutgame);
    GotoIngameBtn->OnClick.Subscribe(this, [this] { OnClickIngame(); });
    // The check is negated: Set gets true while the booster is still locked.
    BoostBtn->Set(!ProjectUtility::ContentsOpenCheck(Config::ContentsOpenType::booster));

    const GameRoot& root = GameRoot::Instance();
    root.BoostSystem->IsBoost.Subscribe(this, [this](bool) { ShowBoost(); });
    // OnClickBoost puts the animator in "Pressed". A normalized time of 1 means that the clip has
    // played through, and ShowBoost then returns it to "On" or "Off".
    BoostAni->OnStateUpdate.Subscribe(this, [this](const std::string& state, float normalizedTime) {
        if (state == "Pressed" && normalizedTime >= 1)
            ShowBoost();
    });
    // The new amount is ignored; a change of balance is just the moment to ask again whether the
    // upgrade is possible. The answer also overwrites a dot raised through OnOutgameReddot.
    MainData().KorvatCoin.Subscribe(
        this, [this](const BigInt&) { ShowIslandDot(GameRoot::Instance().OutGameSystem->CheckCeoHouseUpgrade()); });
    if (root.CurGameType() == GameType::Event)
        eventBtn->SetActive(false);
}

void HUDBottom::OnShowBefore() {
    BottomBar::OnShowBefore();
    ShowBoost();

    const GameRoot& root = GameRoot::Instance();
    const bool isFirstStage = CurMode().StageData->StageIdx == 1;
    OutGameBtn->SetActive(!isFirstStage);
    BoostBtn->SetActive(!isFirstStage);
    OutGameDisable->SetActive(isFirstStage);

    const bool inEvent = root.CurGameType() == GameType::Event;
    EventBtnRoot->SetActive(inEvent);
    InGameBtnRoot->SetActive(!inEvent);

    // The flag is read at this moment only. If the stage is cleared while the bar stays up, the
    // button remains usable, and OnClickIngame tests the flag again for that case.
    const bool isCleared = MainData().StageClearFlag.Get();
    GotoIngameBtn->SetInteractable(!isCleared);
    EventGoToIngameLock->SetActive(isCleared);
}

void HUDBottom::Update() {
    // The exchange booth stands low at one side of the screen and passes under whatever is there as the camera moves;
    // the rich visitor's button keeps to the other side.
    const Ref<InGameTycoon> tycoon = InGameTycoon::Current();
    // Without a stage or its end facility there is no booth to avoid, and the button stays where
    // it is.
    if (!tycoon || !tycoon->curInGameStage || !tycoon->curInGameStage->FacilityEnd())
        return;
    const Ref<Node>& booth = tycoon->curInGameStage->FacilityEnd()->ExchangeBooth();
    const bool boothOnLeft = Canvas::ScreenPosition(*booth).x < ScreenSize.x / 2;
    // The side is read back from the anchors, so no flag has to be kept, and after a flip the next
    // pass finds the sides different and does nothing. This needs anchors that lie within one half
    // of the parent: a span from 0.3 to 0.7 mirrors onto itself and would flip on every pass.
    if (const bool buttonOnLeft = Ozrik_btn->GetNode().Anchors().min.x < 0.5f; boothOnLeft == buttonOnLeft)
        Mirror(Ozrik_btn->GetNode());
}

void HUDBottom::UnlockInven() const {
    cardBtn->UnLock();
    Badges().BottomTutoCheckNotiCard();
}

void HUDBottom::UnlockShop() const {
    shopBtn->UnLock();
    Badges().BottomTutoCheckNotiShop();
}

void HUDBottom::ShowBoost() const {
    BoostAni->Play(GameRoot::Instance().BoostSystem->IsBoost.Get() ? "On" : "Off");
}

void HUDBottom::ShowIslandDot(bool value) const {
    OutGameRedDot->SetActive(value);
    OutGameRedDotEffect->SetActive(value);
}

void HUDBottom::OnClickBoost() const {
    BoostAni->Play("Pressed");
    Screens().OpenUI<PopupBoost>(ProjectUtility::GetRunStage());
}

void HUDBottom::OnClickOutgame() {
    StampLeavingTime();
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
}

void HUDBottom::OnClickIngame() {
    // A cleared stage leads to the stage choice instead, and no time is stamped because the player
    // has not left yet.
    if (MainData().StageClearFlag.Get()) {
        OpenStageSelect();
        return;
    }
    StampLeavingTime();
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
}

void HUDBottom::OnClickOzrik() {
    // Disabled before the call, so that a second tap can't call the visitor again during the wait.
    Ozrik_btn->SetInteractable(false);
    InGameTycoon::Current()->CallOzrik();
    Screens().OpenUI<PopupToastMessageRich>();

    const auto showTime = [this](float seconds) {
        Ozrik_textCooltime->SetText(Kestovan::Utility::GetTimeStringFormattingShort(Saturate(seconds)));
    };
    // The countdown is the only thing that enables the button again. At its end the localized
    // label replaces the time, since both use the same text.
    TimeSystem::CreateCountDownObservable(this, ozrik_cooltime, showTime, [this] {
        Ozrik_textCooltime->GetComponent<LocalizeString>()->RefreshText();
        Ozrik_btn->SetInteractable(true);
    });
}
