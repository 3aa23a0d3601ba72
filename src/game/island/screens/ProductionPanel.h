#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/island/MonumentModel.h"

/// A building's figures in a popup: its period, what that pays and its cap, and what the next level makes of them.
class ProductionPanel : public Component {
public:
    /// Also hides the next level.
    void Show(int rewardType, int rewardIdx, const MonumentModel::LevelValue& current) const;
    void ShowNext(const MonumentModel::LevelValue& next) const;

private:
    Ref<Text> timeText;
    Ref<Text> rewardText;
    Ref<Text> rewardMaxText;
    Ref<Text> nextRewardText;
    Ref<Text> nextRewardMaxText;
    std::vector<Ref<Image>> rewardIcons;
    std::vector<Ref<Node>> nextLevel;
    TEMPLATE_FIELDS(timeText, rewardText, rewardMaxText, nextRewardText, nextRewardMaxText, rewardIcons, nextLevel)
};
