/*
 * Takes an unlocked scene through a notice and then, if the player pressed the notice's button,
 * through its conversation. `Add` queues the scene and starts `PlayFirst` if the queue was empty.
 * `PlayFirst` awaits `Play`, runs the scene's `onEnd`, drops the entry and starts itself again
 * while others wait. `Play` and `PlayLumpetTalk` put up their screens through `Present`, which
 * suspends the routine until the screen is gone, so one step does not begin before the last has
 * ended.
 */
#include "game/quests/StoryQueue.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/lumpets/screens/PopupLumpetShopSuccess.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/screens/PopupConversation.h"
#include "game/quests/screens/PopupLumpetTalk.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"

using Kestovan::HistoryConditionData;

namespace {

// The column is a member pointer to a string key, which is translated here. An index without a row
// gives an empty name, so the notice still opens.
template <class Table>
std::string NameIn(int idx, std::string Table::Row::* column) {
    const auto row = Kestovan::Tables::GetTable<Table>()->GetData(idx);
    return row ? Tr((*row).*column) : "";
}

std::string TargetName(const HistoryConditionData& scene) {
    const int idx = scene.unlock_target_idx;
    using enum HistoryUnLockType;
    switch (static_cast<HistoryUnLockType>(scene.unlock_type)) {
    case LandMark:
    case CeoHouse: return NameIn<Kestovan::MonumentList>(idx, &Kestovan::MonumentListData::name);
    case Manager: return NameIn<Kestovan::ManagerBasic>(idx, &Kestovan::ManagerBasicData::name);
    case Lumpet: return NameIn<Kestovan::LumpetBasic>(idx, &Kestovan::LumpetBasicData::name);
    case IslandSector: return NameIn<Kestovan::IslandSector>(idx, &Kestovan::IslandSectorData::name);
    case StageOpen:
    case StageClear: return NameIn<Kestovan::CityList>(idx, &Kestovan::CityListData::city_name);
    case Facility: return NameIn<Kestovan::FacilityBasic>(idx, &Kestovan::FacilityBasicData::name);
    case EventOpen:
    case EventClear: return NameIn<Kestovan::EventStage>(idx, &Kestovan::EventStageData::city_name);
    default: return "";
    }
}

/// Opens the screen once nobody else is using it, and lasts until it closes or `isDone` holds.
template <class Screen>
Routine Present(Callback<Ref<Screen>> fill, std::function<bool()> isDone = [] { return false; }) {
    // The callback below writes to this routine's locals, so its opening is tied to a lifetime
    // that ends with them.
    const Lifetime opening;
    Ref<Screen> screen;
    // An opening is dropped while another is loading, and by a change of mode, so keep asking.
    while (!screen.WasSet()) {
        // A screen that is already active belongs to somebody else; filling it now would replace
        // what they show.
        if (const Ref<Screen> loaded = Screens().GetUI<Screen>(); !loaded || !loaded->IsActive())
            Screens().OpenUI<Screen>(opening, [&](const Ref<Screen>& shown) {
                screen = shown;
                fill(shown);
            });
        // The screen may have been handed over during `OpenUI` itself, and then no frame is spent
        // waiting.
        if (!screen.WasSet())
            co_await Wait::NextFrame();
    }
    co_await Wait::Until([&] { return !screen || !screen->IsShown() || isDone(); });
}

Routine PlayLumpetTalk(const HistoryConditionData* scene, bool isWanted) {
    const Lifetime talking;
    bool hasEnded = false;
    // The talk reports its end through this flag, so `Present` can return while the talk is still
    // on screen.
    const Callback<> onEnd(talking, [&] { hasEnded = true; });
    if (isWanted)
        co_await Present<PopupLumpetTalk>(
            [&](const Ref<PopupLumpetTalk>& talk) {
                talk->Init(scene->unlock_target_idx, scene->conversation_idx, onEnd);
            },
            [&] { return hasEnded; });

    // This popup follows even when the talk was declined. After a talk that ended by `onEnd`, it
    // opens while the talk is still up, and the talk is hidden once the popup has gone.
    co_await Present<PopupLumpetShopSuccess>(
        [&](const Ref<PopupLumpetShopSuccess>& popup) { popup->Init(scene->unlock_target_idx); });
    if (const auto talk = Screens().GetUI<PopupLumpetTalk>(); talk && talk->IsShown())
        talk->Hide();
}

Routine Play(const HistoryConditionData* scene) {
    const Lifetime asking;
    bool isWanted = false;
    co_await Present<PopupMessage>([&](const Ref<PopupMessage>& message) {
        const std::string text = TargetName(*scene) + "\n" + Tr(Format("str_history_open_title_{0}", scene->number));
        message->Show(Tr("str_history_open_title"), text, PopupMessage::Type::ONE_BTN,
                      {asking, [&] { isWanted = true; }}, {}, "str_history_open_title_button");
    });

    if (scene->unlock_type == static_cast<int>(HistoryUnLockType::Lumpet))
        co_await PlayLumpetTalk(scene, isWanted);
    else if (isWanted)
        co_await Present<PopupConversation>(
            [&](const Ref<PopupConversation>& story) { story->Set(scene->conversation_idx); });
}

} // namespace

void StoryQueue::Add(const HistoryConditionData& scene, Callback<> onEnd) {
    // The scene is kept by address, so its row must outlive its place in the queue.
    waiting.push_back({&scene, std::move(onEnd)});
    // A size of 1 means that nothing was playing. With more, the running `PlayFirst` gets to this
    // scene by itself.
    if (waiting.size() == 1)
        StartRoutine(this, PlayFirst());
}

Routine StoryQueue::PlayFirst() {
    co_await Play(waiting.front().scene);

    // A scene that `onEnd` unlocks joins the queue behind this one.
    Log::Guarded("the end of a story scene", [this] { waiting.front().onEnd.RunOnce(); });
    // The entry stays in place while its `onEnd` runs. If that adds a scene, the size goes from 1
    // to 2 and `Add` starts no second routine; the pop brings it back to 1 and the line below
    // starts the new scene.
    waiting.pop_front();
    if (!waiting.empty())
        StartRoutine(this, PlayFirst());
}
