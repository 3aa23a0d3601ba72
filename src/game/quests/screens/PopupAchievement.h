#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"
#include "game/quests/screens/AchievementComponent.h"
#include "game/ui/UIBase.h"

/// The daily missions and the achievements, on a tab each. Its opener calls `Init`.
class PopupAchievement : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupAchievement"};

    /// Builds both lists afresh.
    void Init();
    /// Brings the tab on show, and the tabs' red dots, up to date.
    void Refresh() const;
    void CheckReddotOn() const;
    void ChangeTab(AchievementState tab, bool on);

    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    void OnCreate() override;

    AchievementState curState = AchievementState::Daily;

    /// One of each for each tab.
    std::vector<Ref<Toggle>> Toggles;
    std::vector<Ref<AchievementComponent>> components;
    std::vector<Ref<Node>> reddots;
    TEMPLATE_FIELDS(Toggles, components, reddots)
};
