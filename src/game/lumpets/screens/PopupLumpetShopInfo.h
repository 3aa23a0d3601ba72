/*
 * Declares a screen that shows one Lumpet at a time, chosen by the id that `Init` stores. Four
 * panels hold its skills, and `Panel` gives their shared index into the lists of widgets.
 * `UpdateStat` can be repeated for the same id, while `Update` and `Hide` look after the animated
 * figure.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/LumpetPerformer.h"
#include "game/lumpets/screens/LumpetRpsIcon.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/UIBase.h"

/// All about one Lumpet, with the buttons to hire, level or dismiss it.
class PopupLumpetShopInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetShopInfo"};

    // Opens the screen and passes both arguments on to `Init`.
    static void Open(int lumpetId, bool info);

    /// With `info` it has no buttons, and says whether the Lumpet is owned.
    void Init(int lumpetId, bool info);
    // Fills the level, prices, buttons and skills again for the stored id; it changes widgets
    // only, not the screen's own state.
    void UpdateStat() const;
    // Releases and rewinds the performer before the base class closes the screen.
    void Hide() override;

private:
    /// The order of `statTitleTexts` and `statDescTexts`; `statIcons` has the earnings bonus in front.
    enum Panel { MovePanel, SlotPanel, ActivePanel, TowerPanel };

    void OnCreate() override;
    void Update() override;
    void RandomPlaySpriteAnimation() { performer.PlayNext(false); }
    void ShowButtons(const Kestovan::LumpetBasicData& basic) const;
    void ShowPassiveSkill(const Kestovan::LumpetBasicData& basic, LumpetStat stat, Panel panel) const;
    void ShowActiveSkill(const Kestovan::LumpetBasicData& basic, int level) const;
    // `iconOf` gives only the icon, so the tower panel can carry its own texts beside the active
    // skill's icon.
    void FillPanel(Panel panel, const Kestovan::LumpetSkillData& iconOf, const std::string& title,
                   const std::string& description) const;

    void OnClickHire();
    void OnClickLvUp() const;
    void OnClickFire();
    void OnClickMoveSpeedInfo() { OpenSkillInfo(LumpetStat::MoveSpeed); }
    void OnClickSlotSpeedInfo() { OpenSkillInfo(LumpetStat::SlotSpeed); }
    // The tower panel is merely switched on or off; `ShowActiveSkill` has already filled it.
    void OnClickShowTowerSkill() const { statPanels.at(TowerPanel)->SetActive(true); }
    void OnClickShowMainSkill() const { statPanels.at(TowerPanel)->SetActive(false); }
    void OpenSkillInfo(LumpetStat stat);

    // Set by `Init` and read by each click handler that hires, levels, dismisses or opens skill
    // details.
    int id = 0;
    LumpetPerformer performer;

    Ref<Text> gradeText;
    Ref<Text> nameText;
    Ref<Text> lvText;
    Ref<Node> IconRoot;
    Ref<Image> DisplayIconImg;
    std::vector<Ref<Image>> GradeBGImg;
    Ref<Image> hireCostImg;
    Ref<Text> hireCostText;
    Ref<Image> lvCostImg;
    Ref<Text> lvCostText;
    Ref<Image> fireCostImg;
    Ref<Text> fireCostText;
    Ref<Button> buyBtn;
    Ref<Button> lvUpBtn;
    Ref<Node> lvUpRedDot;
    Ref<Button> fireBtn;
    Ref<Text> addtiveValueText;
    // Indexed by `Panel`, so it needs four entries in that order.
    std::vector<Ref<Node>> statPanels;
    std::vector<Ref<Text>> statTitleTexts;
    std::vector<Ref<Text>> statDescTexts;
    // Needs five entries, one more than the panels.
    std::vector<Ref<Image>> statIcons;
    Ref<Button> showTowerSkill;
    Ref<Button> showMainSkill;
    // Used only with `info`, as the counterpart of `NoHasLabel`.
    Ref<Node> HasLabel;
    Ref<Node> NoHasLabel;
    // Indexed by `MovePanel` and `SlotPanel`; the other two panels have no such button.
    std::vector<Ref<Button>> infoBtn;
    Ref<LumpetRpsIcon> rpsType;
    TEMPLATE_FIELDS(gradeText, nameText, lvText, IconRoot, DisplayIconImg, GradeBGImg, hireCostImg, hireCostText,
                    lvCostImg, lvCostText, fireCostImg, fireCostText, buyBtn, lvUpBtn, lvUpRedDot, fireBtn,
                    addtiveValueText, statPanels, statTitleTexts, statDescTexts, statIcons, showTowerSkill,
                    showMainSkill, HasLabel, NoHasLabel, infoBtn, rpsType)
};
