#pragma once

// The banner of a boss's debuff, across the upper half of the battle: an optional warning when every unit is hit, then
// the debuff's text with a picture of ice or of a cage for those skills. When it hides it runs its apply step, once;
// `ForceHide` drops the step, so that a battle set up anew never receives the last one's debuff.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <vector>

class PopupTowerDebuffCut : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/DebuffCut"};

    /// With `delay` it first waits a second of play for the units' own warnings; with `allWarning` it shows its
    /// warning for half a second of play before the text.
    void Init(const Kestovan::TowerSkillData& debuffData, const Kestovan::TowerMonsterSkillData& skillData,
              Callback<> initDebuff, bool allWarning, bool delay);
    /// Hides the banner and runs the apply step that is stored, once.
    void Hide() override;
    /// Closes it from any state without applying anything.
    void ForceHide();
    /// The battle closes the banner; the back key does not.
    void OnBackKey() override {}

    bool IsShow() const { return isShow; }
    const Kestovan::TowerSkillData& DebuffData() const { return debuffData; }
    const Kestovan::TowerMonsterSkillData& SkillData() const { return skillData; }
    bool AllWarning() const { return allWarning; }

private:
    void Fit() const;
    Routine Run(bool delay);
    void WarningCheck();
    void ShowText();

    Ref<Node> ice;
    Ref<Node> jail;
    Ref<Node> warning;
    std::vector<Ref<Text>> cutSceneTextList;
    /// What carries the line, which sweeps in with it.
    OptionalRef<Node> band;
    Kestovan::TowerSkillData debuffData;
    Kestovan::TowerMonsterSkillData skillData;
    Callback<> initDebuff;
    bool allWarning = false;
    bool isShow = false;
    /// The banner's waits; `ForceHide` stops them.
    Lifetime routines;
    TEMPLATE_FIELDS(ice, jail, warning, cutSceneTextList, band)
};
