#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/tables/EventTables.h"
#include "game/ui/widgets/ItemReward.h"

/// One level of the event's pass: its normal reward and its premium one, each with the button that claims it while it
/// is the next to claim. Everything it shows follows the event record and the premium pass, so it keeps no state.
class PassItemReward : public Component {
public:
    /// Binds the row to pass level `level`, 1 for the first.
    void Set(int level);
    /// Redraw the row for this many claimed normal, or premium, levels.
    void UpdateNormalReceive(int claimed);
    void UpdateGoldReceive(int claimed);
    /// The premium pass is owned: the premium reward loses its lock.
    void Unlock();
    void OnClickNormalReward();
    void OnClickGoldReward();

    int Level() const { return curLevel; }
    Ref<Node> GetNormalBtn() const { return &normalRewardBtn->GetNode(); }
    Ref<Node> GetGoldBtn() const { return &goldRewardBtn->GetNode(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowTrack(int claimed, ItemReward& reward, Button& button, Node& possible, Node& particle) const;

    Ref<ItemReward> normalReward;
    Ref<ItemReward> passReward;
    Ref<Text> levelText;
    Ref<Button> normalRewardBtn;
    Ref<Button> goldRewardBtn;
    Ref<Node> normalRewardPossibleObj;
    Ref<Node> goldRewardPossibleObj;
    Ref<Node> questCompleteObj;
    Ref<Node> normalCompleteParticle;
    Ref<Node> goldCompleteParticle;
    int curLevel = 0;
    Lifetime disposables;
    Maybe<const Kestovan::EventRewardData> rewardInfo;
    TEMPLATE_FIELDS(normalReward, passReward, levelText, normalRewardBtn, goldRewardBtn, normalRewardPossibleObj,
                    goldRewardPossibleObj, questCompleteObj, normalCompleteParticle, goldCompleteParticle)
};
