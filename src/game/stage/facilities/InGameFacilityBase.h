#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <array>

class ClickCallback;
class FacilityData;
class InGameFacilityUI;
class InGameManager;
namespace Kestovan {
struct FacilityStageData;
}

/// What every facility shares: it follows its record and the buffs, seats managers, and works by itself when they
/// are strong enough or after enough taps. An override of `OnCreate`, `Init`, `OnClickFacility`, `UpdatePos` or
/// `Update` calls the base's first.
class InGameFacilityBase : public Component {
public:
    static constexpr int SeatCount = 3;

    InGameFacilityBase();

    virtual void Init(int idx, int floor);
    /// A tap on the facility's body, at that point of the screen.
    virtual void OnClickFacility(Vec2 touchPosition);
    /// Anchors the panel again, after a move.
    virtual void UpdatePos();
    /// Sets `ManagerAuto`, and ends any tap automation.
    virtual void SetAuto(bool value);

    bool Auto() const { return ManagerAuto || ManualAuto; }
    /// The seconds of one production, with every buff.
    float GetTotalProductTime() const;
    void ShowFacilityUI();
    const Ref<InGameFacilityUI>& GetFacilityUI() const { return facilityUI; }
    Ref<InGameManager> GetManager(int seat) const;
    /// The panel's upgrade button, or its anchor until it has loaded.
    Ref<Node> GetUIUpgradeBtnPos() const;
    /// Its record and its row in the current stage, or nothing.
    Shared<FacilityData> Record() const;
    Maybe<const Kestovan::FacilityStageData> StageRow() const;

    int FacilityIndex = 0;
    int FacilityFloor = 0;
    int Level = 0;
    /// The value of one production.
    BigInt ObjectValue;
    bool IsOpen = false;
    /// What effects and popups about its managers aim at.
    Ref<Node> ManagerRootTrans;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    /// After every change of `Auto`.
    virtual void RefreshAuto() {}
    virtual void UpdateManager(int seat, int managerIdx);
    virtual void UpdateSlot(int /*count*/) {}
    virtual void OnChangeLevel();
    virtual void SubscribeBuff();
    virtual void CalculateValues();
    virtual void CalculateSpeed();
    virtual void OnFeverTime(bool on);
    virtual void OnGameSpeedChange();
    virtual void CheckSynergy();

    /// Asks the automation rule again.
    void RefreshManagerAuto();
    void WatchSpeedBuffs();
    /// Puts the value and the time on the panel.
    void ShowFigures() const;
    void PlayLevelUp() const;
    static void PlayTapEffect(Vec2 touchPosition);
    static void PlaySpeedUpEffect(Vec2 worldPos);

    Ref<Node> facilityUITrans;
    /// One figure for each seat.
    std::vector<Ref<InGameManager>> Managers;
    OptionalRef<Animator> LvAni;
    Ref<InGameFacilityUI> facilityUI;

    /// Automated by managers or fever, and by taps.
    bool ManagerAuto = false;
    bool ManualAuto = false;
    /// The factors of the production time; fever divides it.
    float productTimeBase = 0;
    float gameSpeedMultiValue = 1;
    float privateGameSpeedMultiValue = 1;
    float feverValue = 1;
    int MaxSlot = 3;
    /// The percentage of a production that a tap on an automated facility skips.
    int TouchIncPercent = 0;
    /// The last tap counted towards tap automation, so it speeds nothing up.
    bool clickEffect = false;
    Lifetime disposables;
    /// For each seat, the watch on its manager's level.
    std::array<Lifetime, SeatCount> managerDispose;

private:
    void WatchRecord(const Shared<FacilityData>& record);
    void OnPanelLoaded(const Ref<InGameFacilityUI>& panel);
    void SetManualAuto(bool value);
    void ShowTime() const;

    /// Its body; without a node of that id, its own.
    OptionalRef<ClickCallback> tapArea;
    /// Taps so far and what each adds, in percent.
    int ManualAutoCnt = 0;
    int ManualAutoCntIncV = 1;
    /// The seconds that tap automation has run, and may run.
    float deltaTime = 0;
    float MaxManaulTime = 20;
    bool panelRequested = false;
};
