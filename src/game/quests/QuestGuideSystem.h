#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

class Node;

/// On the first stages, leads the player through a facility-level quest with a pointing hand: to the build button, the
/// upgrade button, the finished quest and its reward.
class QuestGuideSystem : public Mortal {
public:
    enum class E_GuideTargetType { None, QuestSlot, QuestPopupBtn, AddSlotBtn, FacilityUI };

    /// Starts over on the current stage's first active quest.
    void CreateGuide();
    void Clear();
    /// Moves the hand while the guide is on. Only `QuestPopupBtn` reads `tran`.
    void SetGuideType(E_GuideTargetType type, const Ref<Node>& tran = {});

    E_GuideTargetType targetType = E_GuideTargetType::None;

private:
    void SetTargetQuest();
    void LinkQuest();
    void OnProgress(const BigInt& value);
    void PointAt(E_GuideTargetType type);
    Routine WaitGame();
    Routine WaitFacilityUI();
    void ShowGuide(const Ref<Node>& trans) const;
    Ref<Node> TargetSlot() const;

    /// It hangs under its target, and so may be destroyed with it.
    Ref<Node> GuideObject;
    bool isOn = false;
    int targetQuestOrder = -1;
    int targetFacilityIdx = -1;
    Ref<Node> targetBtn;

    /// The loading of the hand, the work for one quest, and the waits for one target.
    Lifetime loading;
    Lifetime questDisposables;
    Lifetime targetDisposables;
};
