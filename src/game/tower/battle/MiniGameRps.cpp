/*
 * Plays one timed round: `Init` starts the count-down, a pick or its end calls `Result`, and the
 * screen closes with a toast. Both waits run on `round`, so starting one stage ends the other.
 */
#include "game/tower/battle/MiniGameRps.h"

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tower/battle/TowerRps.h"
#include "game/ui/screens/PopupToastmessage.h"

REGISTER_COMPONENT(MiniGameRps)

using Config::Rps;

void MiniGameRps::OnCreate() {
    UIBase::OnCreate();
    rock->OnClick.Subscribe(this, [this] { OnClickRock(); });
    paper->OnClick.Subscribe(this, [this] { OnClickPaper(); });
    sissor->OnClick.Subscribe(this, [this] { OnClickSissor(); });
}

void MiniGameRps::OnShowBefore() {
    UIBase::OnShowBefore();
    choice->SetActive(false);
}

void MiniGameRps::OnShowAfter() {
    UIBase::OnShowAfter();
    choice->SetActive(false);
}

void MiniGameRps::Init() {
    // The hand's own words, the same in every language.
    resultText->SetText("이겨라");
    choice->SetActive(false);
    count->SetText("");
    // Ends whatever an earlier round left waiting, so its result cannot close the new one.
    round.Renew();
    StartRoutine(round, CountDown());
}

Routine MiniGameRps::CountDown() {
    // The choices appear after 2 s and stay for three counts of 1 s, so an unanswered round is
    // lost after 5 s.
    co_await Wait::RealSeconds(2);
    choice->SetActive(true);
    for (int left = 3; left > 0; --left) {
        count->SetText(std::to_string(left));
        co_await Wait::RealSeconds(1);
    }
    Result(false);
}

void MiniGameRps::OnClickRock() {
    Pick(Rps::Rock);
}

void MiniGameRps::OnClickPaper() {
    Pick(Rps::Paper);
}

void MiniGameRps::OnClickSissor() {
    Pick(Rps::Sissor);
}

void MiniGameRps::Pick(Rps hand) {
    // The hand that the answer would lose to is the one that wins; an equal hand is no win.
    Result(ProjectUtility::CheckTowerLumpetProperty(static_cast<int>(answer), static_cast<int>(hand)) ==
           Config::RpsResult::Win);
}

void MiniGameRps::Result(bool isOk) {
    // A pick must stop the count-down here, or its end would report a defeat over the result
    // already shown. Hiding the choices keeps a second pick from following.
    round.Renew();
    choice->SetActive(false);
    resultText->SetText(isOk ? "Win" : "Defeat");
    StartRoutine(round, CloseAfterResult(isOk));
}

Routine MiniGameRps::CloseAfterResult(bool isOk) {
    co_await Wait::Seconds(1.5f);
    Hide();
    PopupToastmessage::Tell(Tr(isOk ? "str_tower_rps_power_up" : "str_tower_rps_power_down"));
}
