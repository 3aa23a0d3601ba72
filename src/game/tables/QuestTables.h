#pragma once

// Goals and story: quests, achievements, the history book and every conversation.

#include "engine/base/BigInt.h"
#include "game/tables/Table.h"

namespace Kestovan {

/// One quest of a stage.
struct StageQuestData {
    int stage = 0;
    /// The three lines run from 1, 101 and 201.
    int order = 0;
    int quest_type = 0;
    /// The facility or currency that the goal is about.
    int quest_object_idx = 0;
    BigInt quest_value;
    int reward_type = 0;
    int reward_idx = 0;
    int reward_value = 0;
    /// Where its "go" button leads.
    int shortcut = 0;
    TABLE_COLUMNS(stage, order, quest_type, quest_object_idx, quest_value, reward_type, reward_idx, reward_value,
                  shortcut)
};
struct StageQuest : Table<StageQuestData, &StageQuestData::stage, &StageQuestData::order> {};

/// The texts of a kind of quest.
struct QuestTypeData {
    int type = 0;
    std::string title;
    std::string desc;
    int cum = 0;
    /// Empty shows the facility's icon.
    std::string icon;
    int notice = 0;
    TABLE_COLUMNS(type, title, desc, cum, icon, notice)
};
struct QuestType : Table<QuestTypeData, &QuestTypeData::type> {};

/// One step of an achievement, or from index 1000 a daily mission.
struct AchievementData {
    int idx = 0;
    int order = 0;
    int type_group = 0;
    /// An `AchievementModel::EAchievementType`.
    int achievement_type = 0;
    /// The currency, grade or facility that it counts.
    int achievement_type_target_idx = 0;
    BigInt achievement_type_count;
    int achievement_reward_type = 0;
    int achievement_reward_id = 0;
    int achievement_reward_value = 0;
    TABLE_COLUMNS(idx, order, type_group, achievement_type, achievement_type_target_idx, achievement_type_count,
                  achievement_reward_type, achievement_reward_id, achievement_reward_value)
};
struct Achievement : Table<AchievementData, &AchievementData::idx, &AchievementData::order> {};

/// The text and icon of a kind of achievement.
struct AchievementTypeData {
    int type_idx = 0;
    int order = 0;
    std::string type_name;
    /// A sprite name in which `{0}` stands for the target index.
    std::string icon;
    TABLE_COLUMNS(type_idx, order, type_name, icon)
};
struct AchievementType : Table<AchievementTypeData, &AchievementTypeData::type_idx> {};

/// An entry of the history book and the progress that unlocks it.
struct HistoryConditionData {
    int idx = 0;
    int main_category = 0;
    int sub_category = 0;
    int group_id = 0;
    int number = 0;
    /// A `HistoryUnLockType`.
    int unlock_type = 0;
    int unlock_target_idx = 0;
    int unlock_value = 0;
    int conversation_idx = 0;
    std::string icon;
    TABLE_COLUMNS(idx, main_category, sub_category, group_id, number, unlock_type, unlock_target_idx, unlock_value,
                  conversation_idx, icon)
};
struct HistoryCondition : Table<HistoryConditionData, &HistoryConditionData::idx> {};

/// A heading in the history book: of a page when `sub_category` is -1, of a section when `group_id` is.
struct HistoryListData {
    int idx = 0;
    int main_category = 0;
    int sub_category = 0;
    int group_id = 0;
    std::string type_name;
    std::string icon;
    TABLE_COLUMNS(idx, main_category, sub_category, group_id, type_name, icon)
};
struct HistoryList : Table<HistoryListData, &HistoryListData::idx> {};

/// One line of a conversation, which is all the rows of one `idx`.
struct ConversationData {
    int idx = 0;
    int order = 0;
    /// 1 when the left speaker says it.
    int left = 0;
    std::string str_key;
    std::string resource_bg;
    std::string left_character_icon;
    std::string right_character_icon;
    TABLE_COLUMNS(idx, order, left, str_key, resource_bg, left_character_icon, right_character_icon)
};
struct Conversation : Table<ConversationData, &ConversationData::idx, &ConversationData::order> {};

} // namespace Kestovan
