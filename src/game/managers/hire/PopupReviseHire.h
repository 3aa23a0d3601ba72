/*
 * Declares the popup that holds the reset buttons, the timer text and the rows, while the counters
 * and the start time stay in the saved record. Methods that spend a reset can therefore be const:
 * they change the record and the widgets, not the popup's own fields.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/ReviseHireComponent.h"
#include "game/ui/UIBase.h"

/// The hire board. It also ends the board's period, so that happens only once it has been opened.
class PopupReviseHire : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupReviseHire"};

    void Set();
    void ComponentUnlockcheck() const;
    void OnClickCashInit() const;
    // Both free resets take the same path and share one counter.
    void OnClickAdInit() const { SpendFreeReset(); }
    void OnClickVipInit() const { SpendFreeReset(); }
    void UpdateTime(int time) const;
    /// Starts a new period.
    void CoolTimeInit() const;

private:
    void OnCreate() override;
    void OnCoolTime(int time) const;
    void SpendFreeReset() const;
    void ShowResetButtons() const;
    void RedrawOpenRows() const;

    Ref<Button> CashInitManager_btn;
    Ref<Button> AdInitManager_btn;
    Ref<Button> VipInitManager_btn;
    Ref<Text> CashInitCountText;
    Ref<Text> AdInitCountText;
    Ref<Text> VipInitCountText;
    Ref<Text> HireInitTime;
    // The position in this list is the row number that is passed to the row and decides which lock
    // it reads.
    std::vector<Ref<ReviseHireComponent>> ReviseComponents;
    TEMPLATE_FIELDS(CashInitManager_btn, AdInitManager_btn, VipInitManager_btn, CashInitCountText, AdInitCountText,
                    VipInitCountText, HireInitTime, ReviseComponents)
};
