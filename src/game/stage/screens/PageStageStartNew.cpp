/*
 * Runs a scripted prologue as a queue of member-function steps. Showing the page loads the first
 * conversation and plays the first step; a tap on a bubble's button takes the next one through
 * NextQueue. Steps that move a node or play the night set queueBlock, which hides those buttons
 * and makes NextQueue return early until they are done. The first flow's last step replaces the
 * queue with the second flow, which ends by entering the main game mode. Steps and conversation
 * rows are consumed side by side, so their numbers must agree.
 */
#include "game/stage/screens/PageStageStartNew.h"

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/services/KsMaxProp.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PageStageStartNew)

namespace {

/// Over the island's bars, which are pages too.
constexpr float VoyageSeconds = 5;
constexpr float FlightSeconds = 2;

} // namespace

void PageStageStartNew::OnCreate() {
    UIBase::OnCreate();
    SkipBtn->OnClick.Subscribe(this, [this] { OnClickSkip(); });
    for (const Ref<Button>& button : {leftBtn, rightBtn}) {
        button->OnClick.Subscribe(this, [this] { NextQueue(); });
        // The button is captured by value, as the loop's variable is gone by the time the block
        // changes.
        queueBlock.Subscribe(this, [button](bool blocked) { button->SetActive(!blocked); });
    }
    anim->OnStateUpdate.Subscribe(this, [this](const std::string& state, float time) {
        if (state == "Time" && time >= 1) {
            anim->Play("Night");
            queueBlock.Set(false);
        }
    });
}

void PageStageStartNew::OnShowBefore() {
    UIBase::OnShowBefore();
    InitFlow1();
    NextQueue();
    SkipBtn->SetActive(false);
}

void PageStageStartNew::CustomSortingOrder() {
    GetNode().order = PrologueOrder;
}

void PageStageStartNew::NextQueue() {
    if (queueBlock.Get() || actionQueue.empty())
        return;
    // Copied and popped before the call, because InitFlow2 clears and refills the queue while it
    // runs as a step.
    const Step step = actionQueue.front();
    actionQueue.pop_front();
    (this->*step)();
}

// The steps speak 2 + 1 + 6 + 1 + 1 = 11 lines, since MoveIsland and FadeInOut show one each, so
// the table needs at least 11 rows for flow1.
void PageStageStartNew::InitFlow1() {
    LoadConversation(flow1);
    islandOwnerImg->SetActive(true);
    captainImg->SetActive(false);

    actionQueue.clear();
    QueueStep(&PageStageStartNew::NextConversation, 2);
    QueueStep(&PageStageStartNew::MoveIsland);
    QueueStep(&PageStageStartNew::NextConversation, 6);
    QueueStep(&PageStageStartNew::FadeInOut);
    QueueStep(&PageStageStartNew::NextConversation);
    QueueStep(&PageStageStartNew::InitFlow2);
}

// Speaks 1 + 1 + 7 = 9 lines, the second of them when the airplane arrives. It shows no line
// itself, so it ends with NextQueue to spare the player an empty tap.
void PageStageStartNew::InitFlow2() {
    LoadConversation(flow2);
    islandOwnerObj->SetActive(false);
    islandOwnerImg->SetActive(false);
    captainImg->SetActive(true);
    player->SetActive(false);
    islandPlayer->SetActive(true);

    actionQueue.clear();
    QueueStep(&PageStageStartNew::NextConversation);
    QueueStep(&PageStageStartNew::ShowAirplane);
    QueueStep(&PageStageStartNew::NextConversation, 7);
    QueueStep(&PageStageStartNew::GoAbroad);
    NextQueue();
}

void PageStageStartNew::LoadConversation(int idx) {
    const auto rows =
        Kestovan::Tables::GetTable<Kestovan::Conversation>()->Where(&Kestovan::ConversationData::idx, idx);
    conversationQuque.assign(rows.begin(), rows.end());
}

void PageStageStartNew::QueueStep(Step step, int times) {
    actionQueue.insert(actionQueue.end(), times, step);
}

void PageStageStartNew::NextConversation() {
    // On an empty queue this throws, so a step too many fails here.
    const Kestovan::ConversationData* const line = conversationQuque.at(0);
    conversationQuque.pop_front();
    // The line after the night is the morning's.
    if (anim->CurrentState() == "Night")
        anim->Play("Morning");
    ShowDialog(line->left == 1, Tr(line->str_key));
}

void PageStageStartNew::ShowDialog(bool isLeft, const std::string& str) const {
    // Hiding first replays the bubble's pop when one speaker has two lines.
    HideConversation();
    (isLeft ? leftText : rightText)->SetText(str);
    (isLeft ? leftObj : rightObj)->SetActive(true);
}

void PageStageStartNew::HideConversation() const {
    leftObj->SetActive(false);
    rightObj->SetActive(false);
}

void PageStageStartNew::Travel(const Ref<Node>& node, const Ref<Node>& target, float seconds, Ease ease,
                               const Callback<>& arrived) {
    // Set before the tween starts and lifted before `arrived` runs, so that `arrived` may block
    // the queue again or advance it.
    queueBlock.Set(true);
    Tween::Start(WhileActive()).Append(Tweens::Move(node, target->Position(), seconds, ease)).Call([this, arrived] {
        queueBlock.Set(false);
        arrived();
    });
}

void PageStageStartNew::MoveIsland() {
    Travel(island, islandTargetPos, VoyageSeconds, Ease::Linear, [this] { islandOwnerObj->SetActive(true); });
    // The line appears at once, while the island is still under way; its button stays hidden until
    // the arrival.
    NextConversation();
}

void PageStageStartNew::FadeInOut() {
    NextConversation();
    queueBlock.Set(true);
    // When Time has run its length, OnCreate's callback moves on to Night and lifts the block; the
    // next line then starts the morning.
    anim->Play("Time");
}

void PageStageStartNew::ShowAirplane() {
    // The old bubble goes first, as the next line is spoken only on arrival.
    HideConversation();
    airplane->SetActive(true);
    Travel(airplane, airplaneTargetPos, FlightSeconds, Ease::OutQuad, [this] { NextConversation(); });
}

void PageStageStartNew::GoAbroad() {
    islandPlayer->SetActive(false);
    passengers->SetActive(true);
    Travel(airplane, abroadTargetPos, FlightSeconds, Ease::InQuad, [this] { GoStage(); });
}

// Both the last flight and a skip end here. The change of mode does not depend on whether an
// advert is asked for.
void PageStageStartNew::GoStage() {
    Hide();
    if (DefineValue("interstitial_first_ingame") == 1)
        Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::FirstStart);
    GameRoot::Instance().InGameSystem->ChangeInGameMode(GameType::Main);
}
