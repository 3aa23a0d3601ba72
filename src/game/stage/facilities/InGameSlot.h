#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

class Animator;
class Box;
class Effect;
class InGameArrow;
class InGameFacility;
class InGameLumpet;
class InGamePath;
class InGameProgress;
class InGameSlotCondition;
class OutlineObject;

/// One place of work. A Lumpet walks in, works, and leaves with the facility's value once the work is collected.
class InGameSlot : public Component {
public:
    enum class SlotState {
        Idle,
        Working,
        /// Its Lumpet is on the way in.
        Wait,
        /// The work is done and waits for a tap.
        WaitTouch,
    };

    InGameSlot();

    void Init(const Ref<InGameFacility>& owner, const Ref<InGamePath>& mainPath, const Ref<InGamePath>& subPath,
              int index);
    void SetOpend(bool value);
    /// True hides the label that says what opens it.
    void SetOpenObjects(bool value) const;
    void SetClose() const { SetActive(false); }
    void SetAuto(bool value);
    void SetOzrik(bool value);

    // One piece of work, in order.

    void WorkingProduct(const Ref<InGameLumpet>& unit);
    void ArrivedProduct();
    void PrepareProduct();
    /// The tap that collects finished work.
    void StartWorking();
    /// Pays the Lumpet and lets the next one in.
    void EndWorking();

    /// Sends its Lumpet back to the wait line unpaid; `onBack` runs when it is there.
    void Stop(const Callback<Ref<InGameLumpet>>& onBack);
    /// Drops the work without telling the Lumpet.
    void ForceStop();
    /// Skips that percentage of the work.
    void AddSlotCooltime(int percent);
    void ChangeState(SlotState next);
    void LumpetSlotSpeed(float value) { lumpetSlotSpeedMultiple = value; }

    bool IsWorking() const { return State != SlotState::Idle; }
    bool IsOpend() const { return opend; }
    bool IsAuto() const { return isAuto; }
    bool IsProduct() const { return static_cast<bool>(product); }
    bool Serves(const Ref<InGameLumpet>& unit) const { return product == unit; }
    /// The seconds that the present work takes.
    float WorkingDuration() const;

    SlotState State = SlotState::Idle;
    /// From the main path to the place of work.
    Ref<InGamePath> Path;
    /// The vertex of the main path where `Path` starts.
    int MainPathPoint = 0;

private:
    void OnCreate() override;
    void Update() override;
    void LoadDisplays();
    void LoadCondition();
    void CelebrateOpening();
    void ShowPrompt(bool value);
    void HideWork();
    Ref<InGameLumpet> DropWork();

    Ref<Node> arrowTrans;
    Ref<Node> progressTrans;
    Ref<OutlineObject> Outline;
    /// Has a state named after each `SlotState`, and "Show" for its opening.
    OptionalRef<Animator> DefaultAnimator;
    /// Answers a tap only while finished work waits.
    Ref<Box> collider;
    float minSlotDuration = 1;

    Ref<InGameFacility> facility;
    Ref<InGameLumpet> product;
    int slotIdx = -1;
    bool opend = false;
    bool isAuto = false;
    /// The rich visitor is at the facility.
    bool Ozrik = false;
    /// The production time of the present work, and the seconds spent on it.
    float duration = 0;
    float deltaTime = 0;
    /// The share of that time which its Lumpet saves.
    float lumpetSlotSpeedMultiple = 0;
    /// `SetOpend` has run, so an opening from now on is news.
    bool initOpen = false;
    bool showToastMessage = false;

    Ref<InGameArrow> arrow;
    Ref<InGameProgress> progress;
    Ref<InGameSlotCondition> slotCondition;
    Ref<Effect> cachedSlotEffect;
    /// One piece of work.
    Lifetime work;
};
