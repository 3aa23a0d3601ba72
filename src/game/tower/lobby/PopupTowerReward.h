#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <optional>
#include <vector>

/// What a quick win paid, added up over every quick win of the stage since it opened, with the way to win it once
/// more for another ticket. The wins have granted everything already; closing flies the totals to their counters.
class PopupTowerReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/TowerReward"};

    /// After the first quick win, made by `_instantClearAction`, which each further one runs again.
    void Init(const Kestovan::TowerStageData& _data, Callback<const Kestovan::TowerStageData&> _instantClearAction);
    void OnClickClose();
    void OnClickInstantClear();

private:
    void OnCreate() override;
    void SetText();
    void AddTempCount();

    Ref<Button> close;
    Ref<Button> reClear;
    std::vector<Ref<Node>> rewardObj;
    std::vector<Ref<Image>> rewardImage;
    std::vector<Ref<Text>> rewardText;
    Ref<Text> clearText;
    std::optional<Kestovan::TowerStageData> data;
    Callback<const Kestovan::TowerStageData&> instantClearAction;
    std::vector<BigInt> tempCntList;
    TEMPLATE_FIELDS(close, reClear, rewardObj, rewardImage, rewardText, clearText)
};
