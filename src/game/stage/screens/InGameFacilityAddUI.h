#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// Says what the next floor needs, first a level of another facility and then money, and builds it.
class InGameFacilityAddUI : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/FacilityAddUI"};

    /// What is still missing.
    enum class State { None, ConditionLevel, ConditionGold, ConditionComplete };

    /// Takes up the floor that is next now.
    void Init(const Ref<Node>& parent) override;
    void ChangeState(State next);
    /// A story about the new facility may come first; the floor is paid and built after it.
    void OnClickOpenFacility();
    void OnClickInfo() const { OnClick(); }
    /// The build button.
    Ref<Node> GetInfoBtn() const { return &buildBtn->GetNode(); }

    Callback<> OnClick;

private:
    void OnCreate() override;
    void WatchMoney();
    void Build();

    Ref<Button> infoBtn;
    Ref<Button> buildBtn;
    Ref<Image> conditionFacilityIcon;
    /// The two halves, of which one is shown.
    Ref<Node> progress;
    Ref<Node> build;
    Ref<Slider> slider;
    Ref<Text> lvText;
    Ref<Text> buildCostText;
    TEMPLATE_FIELDS(infoBtn, buildBtn, conditionFacilityIcon, progress, build, slider, lvText, buildCostText)

    State curState = State::None;
    BigInt BuildCost;
    /// From a press until its story has ended.
    bool building = false;
    /// The one watch: on the level, or on the money.
    Lifetime disposables;
};
