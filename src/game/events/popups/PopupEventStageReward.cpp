/*
 * Walks the player through the end of an event in up to three panels, with one confirm button that
 * acts by the current state. Reward flies the event system's listed rewards, Convert flies the
 * converted material, and End leads out of the event stage. With no rewards listed it opens on
 * Convert, and away from the event stage it closes after Convert. Set supplies the material
 * amounts that Convert shows and flies.
 */
#include "game/events/popups/PopupEventStageReward.h"

#include "engine/base/Format.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/events/EventSystem.h"

REGISTER_COMPONENT(PopupEventStageReward)

namespace {

/// Between one flying reward and the next.
constexpr float RewardStagger = 0.2f;

bool OnEventStage() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

/// Flies each reward of the list from its own point along the middle of the screen, and empties the list.
void PlayOut(std::vector<Config::RewardItemData>& rewards) {
    const int n = Count(rewards);
    // Two rewards on a width of 900 give a step of 300 and start at 300 and 600, the second 0.2
    // seconds later.
    const int step = static_cast<int>(ScreenSize.x) / (n + 1);
    for (int i = 0; i < n; ++i) {
        const Config::RewardItemData& reward = rewards[i];
        PopupEventStageReward::RewardGetting(static_cast<float>(i) * RewardStagger, reward.rewardType, reward.rewardIdx,
                                             reward.rewardValue, static_cast<float>(step * (i + 1)));
    }
    // RewardGetting copies what it needs into its delayed callback, so clearing the list cuts no
    // flight short.
    rewards.clear();
}

} // namespace

void PopupEventStageReward::OnCreate() {
    UIBase::OnCreate();
    DontCloseInteraction = true;
    confirmBtn->OnClick.Subscribe(this, [this] { OnClickConfirm(); });
}

void PopupEventStageReward::OnShowBefore() {
    UIBase::OnShowBefore();
    // Set directly and not through ChangeState, which would return early on an unchanged state; so
    // the panels are switched by hand below, and the change to Convert for an empty list takes
    // effect.
    curState = State::Reward;
    const auto& rewards = GameRoot::Instance().EventSystem->RewardDatas;
    if (rewards.empty()) {
        ChangeState(State::Convert);
        return;
    }
    Reward->SetActive(true);
    Convert->SetActive(false);
    End->SetActive(false);
    for (const Config::RewardItemData& reward : rewards) {
        const Ref<ItemReward> cell = rewardInst.Make(InstRoot);
        cell->Set(reward.rewardType, reward.rewardIdx, reward.rewardValue);
        loadedObjects.push_back(cell);
    }
}

void PopupEventStageReward::Hide() {
    UIBase::Hide();
    for (const Ref<ItemReward>& cell : loadedObjects)
        if (cell)
            cell->GetNode().Destroy();
    loadedObjects.clear();
}

void PopupEventStageReward::Set(int _originMaterial, int _convertMaterial) {
    textEventMaterial->SetText(Format("{0}", _originMaterial));
    textMaterial->SetText(Format("{0}", _convertMaterial));
    convertMaterial = _convertMaterial;
    // With nothing converted there is no material to show, but on the event stage the popup stays,
    // since its last step leads out.
    if (convertMaterial < 1 && !OnEventStage())
        Hide();
}

void PopupEventStageReward::ChangeState(State state) {
    if (state == curState)
        return;
    curState = state;
    Reward->SetActive(state == State::Reward);
    Convert->SetActive(state == State::Convert);
    End->SetActive(state == State::End);
}

void PopupEventStageReward::OnClickConfirm() {
    switch (curState) {
    case State::Reward:
        // Flies and clears the list before the panel changes; the cells themselves remain until
        // Hide.
        RewardGetAll();
        ChangeState(State::Convert);
        break;
    case State::Convert:
        RewardExpCoin();
        if (!OnEventStage())
            Hide();
        else
            ChangeState(State::End);
        break;
    case State::End:
        Hide();
        // The stage is asked again at the press, and the game type changes only after the popup
        // has begun to close.
        if (OnEventStage())
            GameRoot::Instance().ChangeGameType(GameType::OutGame);
        break;
    }
}

void PopupEventStageReward::RewardGetAll() {
    PlayOut(GameRoot::Instance().EventSystem->RewardDatas);
}

void PopupEventStageReward::RewardExpCoin() const {
    // An amount below 1 flies nothing.
    if (convertMaterial >= 1)
        ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, Config::CurrencyID::Material,
                                        BigInt(convertMaterial), {.reward = false});
}

void PopupEventStageReward::RewardGetting(float delay, int rewardType, int rewardIdx, const BigInt& rewardCnt,
                                          float pos) {
    // The amount arrives by reference but is captured by value, so the caller's object may be gone
    // when the delay ends.
    GameRoot::Instance().WaitTimeAndCallback(delay, [=] {
        const int middleRow = static_cast<int>(ScreenSize.y) / 2;
        ProjectUtility::PlayGoodsEffect(rewardType, rewardIdx, rewardCnt,
                                        {.startPos = Vec2{pos, static_cast<float>(middleRow)}, .reward = false});
    });
}
