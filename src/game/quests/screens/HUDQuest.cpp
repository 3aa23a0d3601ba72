/*
 * Runs the quest panel: the quest slots, the stage's progress and the way to the next stage, or
 * the mission bar on an event. `OnCreate` wires the buttons and registers for `OnNewQuest`, while
 * `Init` fills the slots from `QuestActiveOrders` and can be repeated for a new stage. Each filled
 * slot watches its quest's record; a claim empties the slot and advances the progress, and
 * `QuestSystem` reports through `OnNewQuest` when the next quest has moved in.
 */
#include "game/quests/screens/HUDQuest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Layout.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/quests/QuestGuideSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/HUDQuestComponent.h"
#include "game/stage/StageValues.h"
#include "game/stage/screens/PopupStageClear.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/StageData.h"

using Kestovan::Tables;

REGISTER_COMPONENT(HUDQuest)

namespace {

constexpr float ProgressSeconds = 0.7f;
/// The quests done, picked out, over those needed.
constexpr const char* ProgressFormat = "<{0}>{1}</color>/{2}";

int StageIdx() {
    return CurMode().StageData->StageIdx;
}

bool IsEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

void OpenStageClear(bool rewardOnly) {
    Screens().OpenUI<PopupStageClear>(&Screens(),
                                      [rewardOnly](const Ref<PopupStageClear>& popup) { popup->Init(rewardOnly); });
}

} // namespace

void HUDQuest::OnCreate() {
    HUDBar::OnCreate();
    clearObj->SetActive(false);
    nextStageBtn->OnClick.Subscribe(this, [this] { OpenClearPopup(); });
    rewardInfoBtn->OnClick.Subscribe(this, [] { OpenStageClear(true); });
    GameRoot::Instance().QuestSystem->OnNewQuest = {this, [this](int compIdx) { OnNewQuest(compIdx); }};

    ShowCity();
    eventBar->SetActive(IsEvent());
    QuestProgressObj->SetActive(!IsEvent());
}

void HUDQuest::Init() {
    // Must come before the slots are filled, since `QuestReset` ties its watches to this lifetime.
    // It ends those on the records of the stage before.
    disposables.Renew();
    for (int slot = 0; slot < Count(CurMode().QuestActiveOrders); ++slot)
        QuestReset(slot, CurMode().QuestActiveOrders[slot], true);
    if (IsEvent()) {
        eventBar->Init();
        return;
    }
    SetProgress(StageIdx());
    ShowCity();
}

void HUDQuest::ShowCity() const {
    StageText->SetText(std::to_string(StageIdx()));
    // On the last stage there is no next one to offer, so the button announces that more is to
    // come.
    clearBtnText->SetText(Tr(StageIdx() < ProjectUtility::MaxStageIdx() ? "str_next_stage_button" : "str_comingsoon"));
    // Without a row for the city, the name and flag stay as they were.
    if (const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(MainData().CityIdx)) {
        CityText->SetText(Tr(city->city_name));
        flag->SetSprite(Config::GetHistoryImg(city->flat_flag_icon));
    }
}

void HUDQuest::OnNewQuest(int compIdx) {
    const int order = CurMode().QuestActiveOrders.at(compIdx);
    // The line has run out, and its slot was already hidden when its last quest was claimed.
    if (order == QuestSystem::NoQuest)
        return;
    QuestReset(compIdx, order, false);
    GameRoot::Instance().GuideSystem->CreateGuide();
}

void HUDQuest::QuestReset(int compIdx, int questOrder, bool firstinit) {
    const Ref<HUDQuestComponent>& slot = questComponents.at(compIdx);
    // Done before the record is looked up, so that an empty slot is hidden although the method
    // then returns early.
    slot->SetActive(questOrder != QuestSystem::NoQuest);
    const auto quest = QuestSystem::Record(questOrder);
    if (!quest)
        return;

    slot->Set(questOrder, firstinit);
    // The slot is captured by index, and the progress is counted anew from the records rather than
    // raised by one.
    quest->ReceviedProperty.When(disposables, std::identity(), [this, compIdx] {
        SetQuestComponentDisable(compIdx);
        SetProgress(StageIdx());
    });
}

void HUDQuest::SetQuestComponentDisable(int compIdx) const {
    questComponents.at(compIdx)->Clear();
    questComponents.at(compIdx)->SetActive(false);
}

Ref<Node> HUDQuest::GetQuestComponent(int order) const {
    // The argument serves as an index into the slots. With three slots, 2 gives the third, while
    // 101 falls back to the first.
    return &questComponents.at(order < Count(questComponents) ? order : 0)->GetNode();
}

Vec2 HUDQuest::PlaceOf(const Node& anchor) const {
    // The columns ask in the frame in which the panel is made.
    Layout::Rebuild(GetNode());
    return anchor.Position();
}

void HUDQuest::SetProgress(int stageIdx) {
    const auto stage = Tables::GetTable<Kestovan::StageSet>()->GetData(stageIdx);
    if (IsEvent() || !stage)
        return;

    const int received = QuestSystem::ReceivedCount();
    const int needed = stage->quest_clear_count;
    // The casts keep the fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
    const float share = static_cast<float>(received) / static_cast<float>(needed);
    // Ends a motion still under way, so that two never drive the bar together. The new one sets
    // out from wherever the bar stands.
    progressMotion.Renew();
    Tween::Start(progressMotion)
        .Append(Tweens::Value(questProgress->Value(), share, ProgressSeconds,
                              [this](float value) { questProgress->SetValue(value); }))
        .Call([this, received, needed] {
            questProgressParticles->Play();
            questProgressText->SetText(
                Format(ProgressFormat, ColorCode(Assets::PaletteColor("lemon")), received, needed));
        });
    questProgressTween->Restart();
    if (received < needed)
        return;

    clearObj->SetActive(true);
    const auto rows = Tables::GetTable<Kestovan::StageQuest>()->Where(&Kestovan::StageQuestData::stage, stageIdx);
    // A stage can be cleared before all its quests are claimed. If it needs 10 of 12, the tenth
    // claim brings up `clearObj` and the twelfth `QuestAllClearObj`.
    QuestAllClearObj->SetActive(received == Count(rows));
}

void HUDQuest::OpenClearPopup() const {
    if (!Tables::GetTable<Kestovan::StageSet>()->GetData(StageIdx()))
        return;
    // The last stage also gets its clear button, but a tap there gives a toast, as no stage
    // follows.
    if (StageIdx() < ProjectUtility::MaxStageIdx())
        OpenStageClear(false);
    else
        PopupToastmessage::Tell(Tr("str_max_stage"));
}

void HUDQuest::SetEventPassBtn() const {
    eventBar->SetEventPassBtn();
}

void HUDQuest::ChangeQuestlang() const {
    ShowCity();
    // Refreshes the slots' texts in place, leaving their quests and watches alone.
    for (const Ref<HUDQuestComponent>& slot : questComponents)
        slot->RefreshText();
}
