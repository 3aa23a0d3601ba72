/*
 * Declares a seat driven from outside: its owner sets the state and the manager, and listens for
 * the two events. The seat remembers which manager it shows but not the rest of the team. Idx ties
 * the two sides together, since the events carry it in place of the manager.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"

/// One seat of the placement popup. It reports taps and changes no record.
class ManagerBatchComponent : public Component {
public:
    // Apart from Idle, each state has a node of its own that ChangeState shows: the arrow, the
    // menu or the lock.
    enum class State {
        Idle,
        /// Waiting for a manager to be dropped on it.
        Batch,
        // Entered by tapping a filled idle seat and left by the next tap.
        Menu,
        Lock,
    };

    void ChangeState(State next);
    bool IsLock() const { return state == State::Lock; }
    /// Shows that manager, or for -1 the empty seat.
    void SetManagerIcon(int manager, int facility);
    // Takes the new count as an argument but reads the level from the record on each call.
    void UpdateManagerCnt(int count) const;
    void SetSynergyEffect(bool value) const;
    void SetNotiEnable(bool value) const;
    /// For good.
    void SetLock(int unLockStage);
    // Gives the node rather than the button, so a caller can locate it without subscribing to its
    // clicks.
    Ref<Node> GetInfoBtn() const { return &infoBtn->GetNode(); }

    void OnClick();
    void OnClickUnEquip() const;
    void OnClickInfo();

    int Idx = 0;
    /// Each is given `Idx`.
    Callback<int> UnEquipEvent;
    // Sent only while the seat is in Batch; in other states a tap stays inside the seat.
    Callback<int> SelectSlotEvent;

private:
    void OnCreate() override;
    void ShowFilled(bool filled) const;

    State state = State::Idle;
    // -1 stands for an empty seat, and the menu opens only for values above 0.
    int managerIdx = -1;
    int facilityIdx = -1;
    // Holds the subscription to the shown manager's card count and is renewed at each
    // SetManagerIcon.
    Lifetime disposables;

    Ref<Button> btn;
    Ref<Button> unEquipBtn;
    Ref<Button> infoBtn;
    Ref<Node> MenuObject;
    Ref<Node> Arrow;
    Ref<Node> LockObj;
    Ref<Text> textUnLockStage;
    // Written by both ChangeState and ShowFilled, so whichever runs last decides whether it is
    // visible.
    Ref<Node> equipSet;
    Ref<Node> EmptyRoot;
    Ref<Node> ManagerRoot;
    Ref<ItemCard> managerIcon;
    /// The stand under the card.
    Ref<Image> bottleCap;
    Ref<Text> textManagerName;
    Ref<Text> textManagerLv;
    Ref<Text> textManagerCnt;
    Ref<Text> textManagerCntMax;
    Ref<Slider> sliderManagerCnt;
    Ref<Node> upgradePossible;
    Ref<Text> SpeedText;
    Ref<Image> SpeedTextBg;
    Ref<Image> facilityIcon;
    Ref<Node> facilityIconRoot;
    std::vector<Ref<Node>> SynergyEffects;
    std::vector<Ref<Node>> notiIcons;
    TEMPLATE_FIELDS(Idx, btn, unEquipBtn, infoBtn, MenuObject, Arrow, LockObj, textUnLockStage, equipSet, EmptyRoot,
                    ManagerRoot, managerIcon, bottleCap, textManagerName, textManagerLv, textManagerCnt,
                    textManagerCntMax, sliderManagerCnt, upgradePossible, SpeedText, SpeedTextBg, facilityIcon,
                    facilityIconRoot, SynergyEffects, notiIcons)
};
