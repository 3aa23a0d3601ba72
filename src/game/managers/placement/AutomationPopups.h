#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/ui/UIBase.h"

/// What a facility asks of its managers to run by itself, and whether they have it.
class ConditionObject : public Component {
public:
    void Show(int facilityIdx, const ManagerTeam& team, int level) const;

private:
    Ref<Text> textLv;
    Ref<Text> textLvComp;
    /// Shown while it is not met, and once it is.
    Ref<Node> normal;
    Ref<Node> complete;
    TEMPLATE_FIELDS(textLv, textLvComp, normal, complete)
};

/// Warns before an upgrade that the facility's managers could not keep up with.
class PopupManagerAutomation : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerAutomation"};

    using UIBase::Show;
    /// A `targetLevel` below 1 is the facility's own. `ok` is the upgrade.
    void Show(int facilityIdx, int targetLevel, Callback<> ok);
    void OnClickOk();

private:
    void OnCreate() override;

    Callback<> OnOk;

    Ref<ConditionObject> condition;
    Ref<Button> OkBtn;
    TEMPLATE_FIELDS(condition, OkBtn)
};

/// Explains a facility's automation and leads on to its managers.
class PopupManagerAutoAlarm : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerAutoAlarm"};

    /// A team that is given is judged in place of the seated one, and there is no way on.
    void SetData(int facility, const std::optional<ManagerTeam>& curEquipManagerIdx = std::nullopt);
    void GoToManagerSituate();

private:
    void OnCreate() override;

    int facilityIdx = -1;

    Ref<ConditionObject> condition;
    Ref<Button> GoBtn;
    Ref<Node> GoBtnRoot;
    TEMPLATE_FIELDS(condition, GoBtn, GoBtnRoot)
};
