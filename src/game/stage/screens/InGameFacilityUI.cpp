/*
 * Runs the panel beside one facility, from the offer of a level to its purchase. SetFacilityIdx
 * binds the panel once and watches the seats, the money and the price buffs; a change of money or
 * of a matching buff ends in OnUpdateLv, which works out `level` and `UpgradePrice` and draws
 * them. A press on the upgrade button tests that stored offer, asks first if automation would be
 * lost, and then ApplyUpgrade writes the level and takes the money. OnCreate has to run before the
 * binding, because it counts the open seats.
 */
#include "game/stage/screens/InGameFacilityUI.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/LineLayout.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Utility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/placement/AutomationPopups.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/UnlockHint.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/StageValues.h"
#include "game/stage/effects/ClickFacilityEffect.h"
#include "game/stage/effects/ReceiveAniEvent_Facility.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/screens/InGameFocusArrow.h"
#include "game/tables/EventGachaExtention.h"
#include "game/tables/EventTables.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationRegister.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/ui/widgets/ButtonPressed.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/StageData.h"

#include <limits>

using Kestovan::Tables;
using Kestovan::Utility::CalculateMoneyToString;
namespace Upgrades = Kestovan::FacilityUpgradeExtention;

REGISTER_COMPONENT(InGameFacilityUI)

namespace {

constexpr int PerMille = 1000;
constexpr auto PriceBuff = BuffSystem::BuffType::FacilityUpgradePriceDecrease;

bool InEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

int SeatStage(Config::ContentsOpenType seat) {
    const auto row = Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(seat));
    // Without a row the seat asks for the largest int, so it stays closed instead of opening at
    // once.
    return row ? row->condition_stage : std::numeric_limits<int>::max();
}

} // namespace

int InGameFacilityUI::OpenSeatCount() {
    const int stage = CurMode().StageData->StageIdx;
    // Tested from the last seat down, so that the highest count reached wins. Below both table
    // stages, stage 1 gives 0 and stage 2 gives 1.
    if (stage >= SeatStage(Config::ContentsOpenType::manager_equip_slot3))
        return 3;
    if (stage >= SeatStage(Config::ContentsOpenType::manager_equip_slot2))
        return 2;
    return stage >= FirstSeatStage ? 1 : 0;
}

namespace {

/// When the seat at that place, counted from 0, opens.
std::string SeatHint(int seat) {
    using enum Config::ContentsOpenType;
    if (seat == 0)
        return ProjectUtility::StageOpenHint(InGameFacilityUI::FirstSeatStage);
    return ProjectUtility::StageOpenHint(SeatStage(seat == 1 ? manager_equip_slot2 : manager_equip_slot3));
}

/// Lets the story and the achievements know of levels bought.
void ReportLevels(int facilityIdx, int from, int to) {
    constexpr int LastMainFacility = 9999;
    constexpr int FirstLumpetFacility = 2001;
    constexpr int LastLumpetFacility = 3999;

    // The history takes the level reached, the achievements the levels gained: from 10 to 25 they
    // get 25 and 15.
    ProjectUtility::CheckHistory(HistoryUnLockType::Facility, facilityIdx, to);
    const AchievementSystem& achievements = *GameRoot::Instance().AchievementSystem;
    // The two ranges overlap. A facility from 2001 to 3999 adds to both achievements, one above
    // 9999 to neither.
    if (facilityIdx <= LastMainFacility)
        achievements.AddProgress(EAchievementType::SumFacilityLevel, to - from);
    if (facilityIdx >= FirstLumpetFacility && facilityIdx <= LastLumpetFacility)
        achievements.AddProgress(EAchievementType::LumpetFacilityLevelUp, to - from);
}

} // namespace

InGameFacilityUI::ManagerSlot::ManagerSlot() {
    BIND_FIELDS(Btn, NotiRegister, Icon, Bg, Lock, LockBtn);
}

InGameFacilityUI::InGameFacilityUI() {
    BIND_FIELDS(card, upgradeBtn, levelText, valueText, timeText, priceText, multipleText, valueIcon, levelObj, maxObj,
                frontGauge, backGauge, autoBtn, autoImg, autoGauge, autoTween, touchTextTrans, productionAni,
                productionEvent, levelUpTextAni, gaugeAni, infoBtn, boostObj, layoutGroups, slotList, percentValue);
}

void InGameFacilityUI::OnCreate() {
    upgradeBtn->OnPressed = [this] { OnClickUpgrade(); };
    autoBtn->OnClick.Subscribe(this, [this] { OnClickAuto(); });
    infoBtn->OnClick.Subscribe(this, [this] { OnClickInfo(); });
    productionEvent->OnEvent = [this] { UpdateProductionValue(); };
    OpenManagerSlots();
    // Without a tycoon stage there is nothing to watch, and `maxMode` stays false.
    if (const Ref<InGameTycoon> mode = InGameTycoon::Current())
        mode->MaxMode.Subscribe(this, [this](bool on) {
            maxMode = on;
            OnUpdateLv(curlevel);
        });
}

void InGameFacilityUI::OpenManagerSlots() {
    // Counted once, at creation. SetFacilityIdx uses the same number later, so that just the open
    // seats get a badge.
    openSlots = OpenSeatCount();
    for (int seat = 0; seat < Count(slotList); ++seat) {
        // Seats open in order: with two open, seats 0 and 1 lead to the managers and a third tells
        // its stage.
        const bool open = seat < openSlots;
        SlotOf(seat).Lock->SetActive(!open);
        SlotOf(seat).Btn->SetInteractable(open);
        if (open)
            SlotOf(seat).Btn->OnClick.Subscribe(this, [this] { OnClickManager(); });
        else
            SlotOf(seat).LockBtn->OnClick.Subscribe(this, [seat] { PopupToastmessage::Tell(SeatHint(seat)); });
    }
}

void InGameFacilityUI::SetFacilityIdx(int idx) {
    // A second binding would add all the subscriptions below again, next to those of the first.
    if (facilityIdx != 0)
        return;
    facilityIdx = idx;
    card->SetName(Format("panel{0}", idx));
    // Comes before the layout and the first offer, since both read the flags set here.
    DressForFacility();
    UpdateLayout();

    if (const Shared<FacilityData> record = Record()) {
        // Read before the watches are set, because they redraw the offer from `curlevel`.
        curlevel = record->LevelProperty.Get();
        for (int seat = 0; seat < Count(slotList); ++seat)
            record->ManagerProperty(seat).Subscribe(this, [this, seat](int manager) { UpdateManager(seat, manager); });
    }
    // Money decides whether the button can be pressed and, in max mode, how far the offer reaches,
    // so each change redraws the offer at the same level.
    CurMode().Money.OnChange(this, [this](const BigInt&) { OnUpdateLv(curlevel); });
    WatchPriceBuffs();
    // Also draws the first offer, since it ends in OnUpdateLv.
    UpdatePriceFactor();

    for (int seat = 0; seat < openSlots; ++seat) {
        if (IsRoulette())
            SlotOf(seat).NotiRegister->SetCategory(NotificationCategory::GachaManagerSlot);
        // The badges count seats from 1, this class from 0.
        SlotOf(seat).NotiRegister->Init(idx, seat + 1);
    }
}

void InGameFacilityUI::DressForFacility() {
    const auto row = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facilityIdx);
    // Without a row both flags stay false, and the panel behaves like that of an ordinary
    // facility.
    if (!row)
        return;
    const auto showIcon = [this](std::string_view key) { valueIcon->SetSprite(Config::GetDynamicImg(key)); };
    enterFacility = row->facility_type == Config::FacilityType::Enter;
    EndFacility = row->facility_type == Config::FacilityType::Exit;
    // The type is tested before the event, so entrances, exits and gachas keep their own icons
    // there. Outside an event, an ordinary facility keeps the icon that the layout came with.
    if (enterFacility)
        showIcon("Dynamic_Btn_Power");
    else if (EndFacility)
        showIcon(InEvent() ? "Dynamic_Icon_SeasonalGoldCapacity" : "Dynamic_Icon_GameMoneyCapacity");
    else if (row->facility_type == Config::FacilityType::Gacha)
        showIcon("Dynamic_Icon_SeasonalToken");
    else if (InEvent())
        showIcon("Dynamic_Icon_BuffValueUp1");
}

// An anchor with a positive x scale packs the lines to the start, a mirrored one to the end. An
// entrance takes the end whatever its scale, and a panel with no anchor counts as not mirrored.
void InGameFacilityUI::UpdateLayout() const {
    // The anchor is part of the facility, and the roulette is part of the exit: both are mirrored with it.
    const bool toLeft = !enterFacility && (!FollowTrans || FollowTrans->WorldScale().x > 0);
    for (const Ref<LineLayout>& group : layoutGroups) {
        group->justify = toLeft ? LayoutGroup::Justify::Start : LayoutGroup::Justify::End;
        group->GetNode().InvalidateLayout();
    }
}

void InGameFacilityUI::WatchPriceBuffs() {
    const auto onChange = [this](const Shared<BuffSystem::BuffInfo>& buff) {
        // The list holds buffs of other kinds and for other targets too; those must not cause a
        // new price.
        if (buff->BuffType == PriceBuff && buff->TargetIdx == facilityIdx)
            UpdatePriceFactor();
    };
    GameRoot::Instance().BuffSystem->BuffList.OnAdd.Subscribe(this, onChange);
    GameRoot::Instance().BuffSystem->BuffList.OnRemove.Subscribe(this, onChange);
}

void InGameFacilityUI::UpdatePriceFactor() {
    // A discount of 250 leaves 750 per mille, so a price of 2000 becomes 1500. One of 1200 is held
    // at 0 and makes the level free.
    const int discount = Saturate(GameRoot::Instance().BuffSystem->GetValueByBuffType(PriceBuff, facilityIdx, false));
    // Discounts add up, and must never pay the player for buying.
    upgradePriceDecreaseValue = std::max(PerMille - discount, 0);
    OnUpdateLv(curlevel);
}

void InGameFacilityUI::UpdateManager(int seat, int managerIdx) const {
    // An index without a row gets the silhouette. The colour is written in both cases, so that a
    // seat loses its tint when a manager without synergy follows one with it.
    const auto manager = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
    const bool atHome = ProjectUtility::IsSynergyManager(managerIdx, facilityIdx);
    SlotOf(seat).Icon->SetSprite(
        Config::GetManagerImg(manager ? manager->manager_slot_icon : "Icon_ManagerSilhouette"));
    SlotOf(seat).Bg->color = atHome ? Config::GetImageColor("Card_Benefit_Best") : Color{};
}

// What the facility tells it.

void InGameFacilityUI::UpdateValue(const BigInt& value) {
    // A celebration that is under way must not bring an older value back.
    production_nextValue = value;
    // As a percentage, 255 per mille reads "25.5%". Otherwise the plus sign marks what a facility
    // adds, and entrances and exits show the bare amount.
    if (percentValue)
        valueText->SetText(FormatTrimmed(value.ToFloat() / PerMille * 100, 1) + "%");
    else
        valueText->SetText((enterFacility || EndFacility ? "" : "+") + CalculateMoneyToString(value));
}

void InGameFacilityUI::UpdateTime(const std::string& text) const {
    timeText->SetText(text);
}

void InGameFacilityUI::StartProduction(const BigInt& prevValue, const BigInt& nextValue, const std::string& multiText) {
    // UpdateValue also overwrites `production_nextValue`, so the new value has to be stored after
    // it. From 100 to 300, the label shows 100 until the animation's event calls
    // UpdateProductionValue, which then writes 300.
    UpdateValue(prevValue);
    production_nextValue = nextValue;
    multipleText->SetText(multiText);
    productionAni->Play("Value");
    upgradeBtn->OnCancel();
}

void InGameFacilityUI::SetAuto(bool on) const {
    // The button leads to the popup about automation, so it takes clicks only while automation is
    // off. The gauge starts full when on and empty when off, until SetAutoProgress moves it.
    autoBtn->SetInteractable(!on);
    if (on)
        autoTween->Restart();
    else
        autoTween->Rewind();
    autoImg->color = on ? Color{} : Config::GetImageColor("Image_Disable");
    autoImg->GetNode().look = on ? Look::Normal : Look::Grey;
    SetAutoProgress(on ? 1 : 0);
}

void InGameFacilityUI::SetAutoProgress(float fraction) const {
    autoGauge->SetFillAmount(fraction);
}

void InGameFacilityUI::PlayAutoTween() const {
    autoTween->Restart();
}

void InGameFacilityUI::PlayTextAni(const std::string& text) const {
    ClickFacilityEffect::Say(touchTextTrans->Position(), text);
}

// The offer.

void InGameFacilityUI::OnUpdateLv(int lv) {
    // The max mode watch can call this before the binding, when there is no facility to price.
    if (facilityIdx == 0)
        return;
    curlevel = lv;
    // Comes first, because all the branches below price a next level, and at the maximum there is
    // none.
    if (lv >= MaxLevel())
        return ShowMaximum();
    // The roulette and the entrance sell one level at a time, whatever `maxMode` says.
    if (IsRoulette())
        return OnUpdateRouletteLv(lv);
    if (enterFacility)
        return OnUpdateEnter(lv);

    int lastGrade = 0;
    int nextGrade = 0;
    Upgrades::GetLimitLevel(lv, lastGrade, nextGrade);
    // Sets `level`, which the gauge below needs. Max mode stops at the next grade, even if the
    // money would reach further.
    PriceUpTo(maxMode ? nextGrade : lv + 1);
    // A float, since whole numbers would round the fractions to 0. At level 12 between grades 10
    // and 25, with 20 on offer, the front gauge shows 2/15 and the back one 10/15.
    const float span = static_cast<float>(nextGrade - lastGrade);
    ShowOffer(static_cast<float>(lv - lastGrade) / span, static_cast<float>(level - lastGrade) / span);
}

// No grades are shown here, so the front gauge stays empty and the back one full.
void InGameFacilityUI::OnUpdateEnter(int lv) {
    PriceUpTo(lv + 1);
    ShowOffer(0, 1);
}

void InGameFacilityUI::OnUpdateRouletteLv(int lv) {
    level = lv + 1;
    // The cost stands in the row of the level being left: the step from 3 to 4 is priced by row 3.
    // The price buffs are not applied to it.
    UpgradePrice = Tables::GetTable<Kestovan::EventGacha>()->GetData(lv)->upgrade_cost;
    ShowOffer(0, 1);
}

void InGameFacilityUI::PriceUpTo(int limit) {
    // The last argument is an output: it receives the level that the price leads to.
    const BigInt price = Upgrades::GetMaxUpgradePrice(facilityIdx, curlevel, CurMode().Money.Get(), limit, level);
    // Multiplied before it is divided, to keep small prices exact: 7 at 750 per mille gives 5,
    // while dividing first would give 0.
    UpgradePrice = price * upgradePriceDecreaseValue / PerMille;
}

void InGameFacilityUI::ShowOffer(float reached, float offered) const {
    // Undoes what ShowMaximum hides, so that the two can follow each other in either order.
    levelObj->SetActive(true);
    maxObj->SetActive(false);
    upgradeBtn->SetActive(true);
    // Money equal to the price is enough, by the same test as in CanBuy.
    upgradeBtn->SetInteractable(CurMode().Money.Get() >= UpgradePrice);
    levelText->SetText(Format("Lv.{0}", curlevel));
    frontGauge->SetValue(reached);
    backGauge->SetValue(offered);
    priceText->SetText(CalculateMoneyToString(UpgradePrice));
}

// `level` and `UpgradePrice` keep their last values here. CanBuy still refuses, since no level is
// both above a `curlevel` at the maximum and within that maximum.
void InGameFacilityUI::ShowMaximum() const {
    levelText->SetText("MAX");
    priceText->SetText("");
    frontGauge->SetValue(1);
    upgradeBtn->SetInteractable(false);
    upgradeBtn->SetActive(false);
    levelObj->SetActive(false);
    maxObj->SetActive(true);
}

// The buttons.

void InGameFacilityUI::OnClickUpgrade() {
    const GameType type = GameRoot::Instance().CurGameType();
    // Other game types have the panel but sell nothing through it.
    if (!CanBuy() || (type != GameType::Main && type != GameType::Event))
        return;
    if (!UpgradeEndsAutomation())
        return ApplyUpgrade();
    // The purchase waits for the popup, which gets the level on offer and runs ApplyUpgrade as its
    // callback.
    Screens().OpenUI<PopupManagerAutomation>(
        this,
        [this](const Ref<PopupManagerAutomation>& popup) {
            popup->Show(facilityIdx, level, {this, [this] { ApplyUpgrade(); }});
        },
        {}, true, ProjectUtility::GetRunStage());
}

bool InGameFacilityUI::CanBuy() const {
    // Before the first offer both levels are 0, so the first test fails and the facility's tables
    // are not asked.
    return level > curlevel && level <= MaxLevel() && CurMode().Money.Get() >= UpgradePrice;
}

bool InGameFacilityUI::UpgradeEndsAutomation() const {
    // Asks only if automation is on now and the level on offer would not keep it.
    if (IsRoulette())
        return !ProjectUtility::IsAutoRoulette(level, true) && Record()->AutoProperty.Get();
    // Both forecasts differ in nothing but the level, so a difference comes from the upgrade
    // alone. Outside an event an ordinary facility is upgraded without asking.
    return InEvent() && ProjectUtility::ForeseeIsAutoFacility(facilityIdx, -1, Record()->Level) &&
           !ProjectUtility::ForeseeIsAutoFacility(facilityIdx, -1, level);
}

void InGameFacilityUI::ApplyUpgrade() {
    // Tested again, because money and level can change while the popup is open.
    if (!CanBuy())
        return;
    // The new level brings the next offer at once.
    const int from = curlevel;
    const int to = level;
    // Copied along with the levels: once the record is raised, the member may hold the price of
    // the following offer, and the player would be charged for that one.
    const BigInt price = UpgradePrice;
    Record()->IncreaseLevel(to);
    if (IsRoulette())
        CurMode().EventData->RouletteData->ResetRunCount();
    // A negative reward takes the money away. The money watch then redraws the offer against what
    // is left.
    UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::Money, -price);

    // The arrow may never have been loaded. Once the player has bought, it has nothing left to
    // point at.
    if (const Ref<Node> arrow = Screens().GetFloatingUI<InGameFocusArrow>())
        arrow->GetComponent<InGameFocusArrow>()->Hide();
    levelUpTextAni->Play("Common_Text_Animation");
    gaugeAni->Play("Pressed");
    // Roulette levels count neither for the story nor for the facility achievements.
    if (!IsRoulette())
        ReportLevels(facilityIdx, from, to);
}

void InGameFacilityUI::OnClickAuto() {
    Screens().OpenUI<PopupManagerAutoAlarm>(
        this, [this](const Ref<PopupManagerAutoAlarm>& popup) { popup->SetData(facilityIdx); }, {}, true,
        ProjectUtility::GetRunStage());
}

void InGameFacilityUI::OnClickManager() {
    // No seat is passed on, so every open seat and the info button lead to the same popup for this
    // facility.
    PopupManagerSituate::Open(FacilityOnStage(facilityIdx));
}

Ref<Node> InGameFacilityUI::GetUpgradeBtn() const {
    return &upgradeBtn->GetNode();
}

Ref<Node> InGameFacilityUI::GetTutoSlot() const {
    // Seat 0 is the first to open, and SlotOf finds it at the end of `slotList`.
    return &SlotOf(0).Btn->GetNode();
}

bool InGameFacilityUI::IsRoulette() const {
    return facilityIdx == Config::RouletteIdx;
}

int InGameFacilityUI::MaxLevel() const {
    // The roulette has its own level table, so the facility upgrades cannot answer for it.
    return IsRoulette() ? Kestovan::EventGachaExtention::GetMaxLevel() : Upgrades::GetMaxLevel(facilityIdx);
}

Shared<FacilityData> InGameFacilityUI::Record() const {
    return CurMode().StageData->GetFacility(facilityIdx);
}
