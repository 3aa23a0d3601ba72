/*
 * Builds the cells of the history book from the outside in. A section makes one `ItemHistoryIcon`
 * for each group, and that cell, like `ItemHistoryCeo`, makes one `ItemHistory` for each scene
 * through `AddScenes`. The outer cells pass down category numbers and ask `HistoryBook` for their
 * own scenes. A scene cell keeps just its index and looks up the player's entry and the table row
 * when it needs them.
 */
#include "game/quests/screens/ItemHistory.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/HistoryBook.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/screens/PopupConversation.h"
#include "game/quests/screens/PopupLumpetTalk.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/records/HistoryData.h"

#include <algorithm>

using Kestovan::HistoryConditionData;
using Kestovan::Tables;

REGISTER_COMPONENT(ItemHistory)
REGISTER_COMPONENT(ItemHistoryCeo)
REGISTER_COMPONENT(ItemHistoryIcon)
REGISTER_COMPONENT(ItemHistoryManager)

namespace {

// Takes the list by value, so sorting leaves the caller's copy alone. Scenes with equal numbers
// keep the order they came in: 2, 1a, 1b becomes 1a, 1b, 2.
void AddScenes(HistoryBook::Scenes scenes, const Prototype<ItemHistory>& cell, const Ref<Node>& parent) {
    std::ranges::stable_sort(scenes, {}, &HistoryConditionData::number);
    for (const HistoryConditionData* scene : scenes)
        cell.Make(parent)->Set(scene->idx);
}

void ShowHeading(Maybe<const Kestovan::HistoryListData> heading, Image& icon, Text& name) {
    if (!heading)
        return;
    icon.SetSprite(Config::GetImgAll(heading->icon));
    // A heading without a picture hides the image instead of leaving an empty one in the layout.
    icon.SetActive(!heading->icon.empty());
    name.SetText(Tr(heading->type_name));
}

} // namespace

void ItemHistory::OnCreate() {
    btn->OnClick.Subscribe(this, [this] { OnClickHistory(); });
}

void ItemHistory::Set(int idx) {
    const auto entry = HistoryBook::Entry(idx);
    const auto scene = Tables::GetTable<Kestovan::HistoryCondition>()->GetData(idx);
    // Needs both the player's entry and the table row, so a scene that has left the table shows as
    // locked even if the player once unlocked it.
    const bool isUnlocked = entry && scene;
    historyIdx = isUnlocked ? idx : -1;
    btn->SetInteractable(isUnlocked);
    icon->SetActive(isUnlocked);
    unLockicon->SetActive(!isUnlocked);
    // Hides the parent of the number, so that whatever frames it disappears as well.
    number->GetNode().Parent()->SetActive(isUnlocked);
    // `isUnlocked` has to be tested first, because `entry` may be null when it is false.
    reward->SetActive(isUnlocked && !entry->ReceviedReward);
    if (!isUnlocked)
        return;
    icon->SetSprite(Config::GetImgAll(scene->icon));
    number->SetText(std::to_string(scene->number));
}

void ItemHistory::OnClickHistory() {
    // The reward mark doubles as the state: while it shows, a tap claims and does not open the
    // scene.
    if (reward->IsActiveSelf())
        TakeReward();
    else
        Replay();
}

void ItemHistory::TakeReward() const {
    // Hidden before the checks, so even when nothing is paid the next tap goes on to replay.
    reward->SetActive(false);
    const auto entry = HistoryBook::Entry(historyIdx);
    // Sets the flag and reads its old value in one step, so a second cell for the same scene
    // cannot pay again.
    if (!entry || std::exchange(entry->ReceviedReward, true))
        return;
    ProjectUtility::PlayGoodsEffect(DefineValue("history_reward_type"), DefineValue("history_reward_idx"),
                                    DefineValue("history_reward_value"));
    // Comes after the flag is set, so that the badge is worked out with this reward already taken.
    Badges().UpdateNotification(NotificationCategory::History);
}

void ItemHistory::Replay() {
    const auto scene = Tables::GetTable<Kestovan::HistoryCondition>()->GetData(historyIdx);
    if (!scene)
        return;
    if (scene->unlock_type == static_cast<int>(HistoryUnLockType::Lumpet))
        Screens().OpenUI<PopupLumpetTalk>(this, [scene](const Ref<PopupLumpetTalk>& talk) {
            // The popup gets its own `Hide` as the end action, so it closes itself once the talk
            // has run out.
            talk->Init(scene->unlock_target_idx, scene->conversation_idx, [talk] { talk->Hide(); });
        });
    else
        Screens().OpenUI<PopupConversation>(
            this, [scene](const Ref<PopupConversation>& story) { story->Set(scene->conversation_idx); });
}

void ItemHistoryCeo::Set(int main_category, int sub_category, int group_id) const {
    // `ItemHistory` here is the member prototype, which hides the class of the same name.
    AddScenes(HistoryBook::ScenesOf(main_category, sub_category, group_id), ItemHistory, layoutTrans);
    if (const auto heading = HistoryBook::FirstHeading(main_category, sub_category))
        textName->SetText(Tr(heading->type_name));
}

void ItemHistoryIcon::Set(int main_category, int sub_category, int group_id) const {
    AddScenes(HistoryBook::ScenesOf(main_category, sub_category, group_id), ItemHistory, &GetNode());
    ShowHeading(HistoryBook::Heading(main_category, sub_category, group_id), *icon, *textName);
}

void ItemHistoryManager::Set(int main_category, int sub_category) const {
    ShowHeading(HistoryBook::Heading(main_category, sub_category), *icon, *textName);
    const auto scenes = HistoryBook::ScenesOf(main_category, sub_category);
    // One scene stands for each group, and nothing but its `group_id` is used. The new cell
    // fetches the group's scenes itself.
    for (const HistoryConditionData* first : HistoryBook::FirstOfEach(scenes, &HistoryConditionData::group_id))
        ItemHistoryIcon.Make(&GetNode())->Set(main_category, sub_category, first->group_id);
}
