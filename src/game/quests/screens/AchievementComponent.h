/*
 * Declares the component behind both tabs of the achievement popup; the template's `state` decides
 * which list `Init` builds and whether the daily texts are kept up.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/quests/screens/ItemAchievement.h"

enum class AchievementState { Daily, Achievement };
ENUM_NAMES(AchievementState, Daily, Achievement)

/// One tab of the achievement popup.
class AchievementComponent : public Component {
public:
    void Init();
    // Redraws the existing cells where they stand. A mission claimed meanwhile moves to the end at
    // the next `Init`.
    void Refresh() const;
    void Clear();

private:
    void Update() override;
    void DailyInit();
    void AchievInit();
    void AddCell(const Ref<Node>& parent, const Shared<AchievementModel>& model);
    void ShowClaimedCount() const;
    bool IsDaily() const { return state == AchievementState::Daily; }

    // The cells that `Refresh` redraws. On the daily tab `dailyItem` is among them, though it is
    // not made from `item`.
    std::vector<Ref<ItemAchievement>> itemList;

    AchievementState state = AchievementState::Daily;
    Ref<Node> content;
    Prototype<ItemAchievementGroup> group;
    Prototype<ItemAchievement> item;
    // Only the daily tab has these. `dailyItem` is the mission for claiming the others.
    OptionalRef<Text> dailyCountText;
    OptionalRef<Text> dailyMaxText;
    OptionalRef<Text> remainTimeText;
    OptionalRef<ItemAchievement> dailyItem;
    TEMPLATE_FIELDS(state, content, group, item, dailyCountText, dailyMaxText, remainTimeText, dailyItem)
};
