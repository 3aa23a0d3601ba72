#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

#include <vector>

/// The result of a battle: on a win its rewards and stars, on a loss a tip, and the ways on from there. The battle
/// has granted the rewards already; this only shows them and flies them to their counters.
class PopupTowerComplete : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerComplete"};

    void Init(bool _isWin);

    void GoStageSelect();
    void GoNextStage();
    /// The same stage with the same team, for another ticket; without a ticket, the ticket popup. When a Lumpet of
    /// the team has left meanwhile, the team is chosen again.
    void Replay();
    void OpenLumpetShop();
    void OpenLumpetInv();
    /// Flies the battle's rewards to their counters.
    void ShowReward() const;

    /// Flies a reward that has been granted already, after `delay`. It runs on the root, so that it lands after its
    /// popup has gone.
    static void RewardGetting(float delay, int rewardType, int rewardIdx, const BigInt& rewardCnt, float pos);

    /// Every button leads on, and there is nothing under the result to go back to.
    void OnBackKey() override {}

private:
    void OnCreate() override;
    void OpenLumpetTab(int tab);

    Ref<Node> winObj;
    Ref<Node> defeatObj;
    Ref<Text> title;
    Ref<Node> tipObj;
    Ref<Text> tipText;
    Ref<Node> conditionObj;
    std::vector<Ref<Node>> starList;
    std::vector<Ref<Text>> textList;
    std::vector<Ref<Node>> rewardObj;
    std::vector<Ref<Image>> winRewardImg;
    std::vector<Ref<Text>> winRewardText;
    Ref<Button> goStageSelectBtn;
    Ref<Button> nextBtn;
    Ref<Button> replayBtn;
    Ref<Button> lumpetShopBtn;
    Ref<Button> lumpetInventoryBtn;
    bool isWin = false;
    TEMPLATE_FIELDS(winObj, defeatObj, title, tipObj, tipText, conditionObj, starList, textList, rewardObj,
                    winRewardImg, winRewardText, goStageSelectBtn, nextBtn, replayBtn, lumpetShopBtn,
                    lumpetInventoryBtn)
};
