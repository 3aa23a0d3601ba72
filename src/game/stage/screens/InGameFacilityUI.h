#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

class Animator;
class Button;
class ButtonPressed;
class FacilityData;
class GameNotificationRegister;
class Image;
class LineLayout;
class ReceiveAniEvent_Facility;
class Slider;
class Text;
class TweenAnimation;

/// The panel beside every facility. The facility tells it its value, time and automation; the offer of the next
/// level it works out by itself, from the record, the money and the price buffs.
class InGameFacilityUI : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/FacilityUI"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{1};

    /// The button of one manager's seat.
    struct ManagerSlot : TemplateFields {
        ManagerSlot();

        Ref<Button> Btn;
        Ref<GameNotificationRegister> NotiRegister;
        Ref<Image> Icon;
        Ref<Image> Bg;
        Ref<Node> Lock;
        /// The lock of a closed seat, which tells when it opens.
        Ref<Button> LockBtn;
    };

    /// The first seat opens with the managers, from the second stage on.
    static constexpr int FirstSeatStage = 2;
    /// How many seats a panel of the stage being played has open, from the first.
    static int OpenSeatCount();

    InGameFacilityUI();

    /// Binds it for good; a second call is ignored.
    void SetFacilityIdx(int idx);
    /// Shows that level and offers the next.
    void OnUpdateLv(int lv);
    void UpdateValue(const BigInt& value);
    void UpdateTime(const std::string& text) const;
    /// Celebrates a leap in value, and ends a hold of the upgrade button so that the player sees it.
    void StartProduction(const BigInt& prevValue, const BigInt& nextValue, const std::string& multiText);
    void UpdateProductionValue() { UpdateValue(production_nextValue); }

    void SetAuto(bool on) const;
    void SetAutoProgress(float fraction) const;
    void PlayAutoTween() const;
    /// Lets a few words float up from the panel.
    void PlayTextAni(const std::string& text) const;
    /// Follows the way that the facility faces.
    void UpdateLayout() const;

    void OnClickUpgrade();
    void OnClickAuto();
    void OnClickInfo() { OnClickManager(); }
    void OnClickManager();

    /// What the tutorial and the quests point at.
    Ref<Node> GetUpgradeBtn() const;
    Ref<Node> GetTutoSlot() const;
    const Ref<Node>& GetBoostObj() const { return boostObj; }

private:
    void OnCreate() override;
    void OpenManagerSlots();
    void DressForFacility();
    void WatchPriceBuffs();
    void UpdatePriceFactor();
    void UpdateManager(int seat, int managerIdx) const;
    /// Seats count from 0, and `slotList` runs from the last to the first.
    const ManagerSlot& SlotOf(int seat) const { return slotList.at(slotList.size() - 1 - seat); }

    void OnUpdateEnter(int lv);
    void OnUpdateRouletteLv(int lv);
    /// Sets `level` and `UpgradePrice` to as much as the money buys on the way to `limit`.
    void PriceUpTo(int limit);
    void ShowOffer(float reached, float offered) const;
    void ShowMaximum() const;
    bool IsRoulette() const;
    int MaxLevel() const;
    bool CanBuy() const;
    bool UpgradeEndsAutomation() const;
    void ApplyUpgrade();
    Shared<FacilityData> Record() const;

    /// All that is seen. It is named after its facility, so that scripts can tell the panels apart.
    Ref<Node> card;
    Ref<ButtonPressed> upgradeBtn;
    Ref<Text> levelText;
    Ref<Text> valueText;
    Ref<Text> timeText;
    Ref<Text> priceText;
    Ref<Text> multipleText;
    Ref<Image> valueIcon;
    Ref<Node> levelObj;
    Ref<Node> maxObj;
    /// Between two grades: the level reached, and behind it the level on offer.
    Ref<Slider> frontGauge;
    Ref<Slider> backGauge;
    Ref<Button> autoBtn;
    Ref<Image> autoImg;
    Ref<Image> autoGauge;
    Ref<TweenAnimation> autoTween;
    Ref<Node> touchTextTrans;
    Ref<Animator> productionAni;
    Ref<ReceiveAniEvent_Facility> productionEvent;
    Ref<Animator> levelUpTextAni;
    Ref<Animator> gaugeAni;
    Ref<Button> infoBtn;
    Ref<Node> boostObj;
    std::vector<Ref<LineLayout>> layoutGroups;
    std::vector<ManagerSlot> slotList;
    /// Shows the value as per mille of 100%.
    bool percentValue = false;

    /// 0 until it is bound.
    int facilityIdx = 0;
    bool enterFacility = false;
    bool EndFacility = false;
    int openSlots = 0;
    int curlevel = 0;
    /// The level on offer, and its price.
    int level = 0;
    BigInt UpgradePrice;
    /// Per mille of the price that is left after the buffs.
    int upgradePriceDecreaseValue = 1000;
    bool maxMode = false;
    BigInt production_nextValue;
};
