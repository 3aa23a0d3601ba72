/*
 * Runs the board of candidates: it gives the rows their index, shows the one reset button that
 * applies and starts a new period when the timer drops below zero. A reset changes the counters in
 * the record first, then the buttons, and ends in RedrawOpenRows, which draws new candidates and
 * saves. The rows call back into ComponentUnlockcheck, because opening one row affects the button
 * of the next.
 */
#include "game/managers/hire/PopupReviseHire.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/managers/hire/HirePayment.h"
#include "game/managers/hire/ReviseHireComponent.h"
#include "game/shop/ShopSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ReviseHireCardData.h"

REGISTER_COMPONENT(PopupReviseHire)

namespace {

int ResetPrice() {
    // The price grows with the paid resets: CoolTimeInit sets the counter to 1, so at 50 per step
    // the first costs 50, the second 100 and the third 150. The product is formed in 64 bits, so
    // it cannot overflow before Saturate narrows it.
    return Saturate(int64_t{HireBoard().GemBuyCount} * GameRoot::Instance().ReviseHireSystem->hire_reset_btn_gem);
}

} // namespace

void PopupReviseHire::OnCreate() {
    UIBase::OnCreate();
    CashInitManager_btn->OnClick.Subscribe(this, [this] { OnClickCashInit(); });
    AdInitManager_btn->OnClick.Subscribe(this, [this] { OnClickAdInit(); });
    VipInitManager_btn->OnClick.Subscribe(this, [this] { OnClickVipInit(); });
    HireBoard().AdRemainTimeProperty.Subscribe(this, [this](int time) { UpdateTime(time); });
    HireBoard().AdRemainTimeProperty.OnChange(this, [this](int time) { OnCoolTime(time); });
}

void PopupReviseHire::Set() {
    ShowResetButtons();
    for (int row = 0; row < Count(ReviseComponents); ++row)
        ReviseComponents[row]->Set(row, [this] { ComponentUnlockcheck(); });
}

void PopupReviseHire::ComponentUnlockcheck() const {
    for (const Ref<ReviseHireComponent>& row : ReviseComponents)
        row->UnlockCheck();
}

void PopupReviseHire::ShowResetButtons() const {
    const GameRoot& root = GameRoot::Instance();
    // Free resets go first. While AdCount is above zero either the VIP or the ad button shows, and
    // at zero only the paid one.
    const bool isFree = HireBoard().AdCount > 0;
    CashInitManager_btn->SetActive(!isFree);
    VipInitManager_btn->SetActive(isFree && root.ShopSystem->VIP);
    AdInitManager_btn->SetActive(isFree && !root.ShopSystem->VIP);

    CashInitCountText->SetText(std::to_string(ResetPrice()));
    for (const Ref<Text>& count : {VipInitCountText, AdInitCountText})
        count->SetText(Format("{0}/{1}", HireBoard().AdCount, root.ReviseHireSystem->hire_reset_btn_ads));
}

void PopupReviseHire::OnClickCashInit() const {
    if (!PayForHire(Config::CurrencyID::Cash, ResetPrice()))
        return;
    // Raised after the payment, so that the price charged is the one the button showed, and before
    // the redraw, which saves it.
    HireBoard().GemBuyCount = Saturate(int64_t{HireBoard().GemBuyCount} + 1);
    ShowResetButtons();
    RedrawOpenRows();
}

void PopupReviseHire::SpendFreeReset() const {
    // AdCount must be above zero on entry, which holds because both free buttons are visible only
    // then.
    --HireBoard().AdCount;
    ShowResetButtons();
    RedrawOpenRows();
}

void PopupReviseHire::RedrawOpenRows() const {
    // A draw can also refill places already sold. Locked rows are skipped, and the record is saved
    // even if no row was drawn.
    for (const Ref<ReviseHireComponent>& row : ReviseComponents)
        if (!row->IsLock)
            row->InitHireManager();
    UserData().Save(false);
}

void PopupReviseHire::UpdateTime(int time) const {
    HireInitTime->SetText(Kestovan::Utility::GetTimeStringFormattingLong(std::max(time, 0)));
}

void PopupReviseHire::OnCoolTime(int time) const {
    // Zero still belongs to the old period: the clock shows 0, and the restart comes with the
    // first negative value, such as -1.
    if (time >= 0)
        return;
    Badges().ChangeOnceNotification(NotificationCategory::ReviseHireCheck, true);
    CoolTimeInit();
    RedrawOpenRows();
}

void PopupReviseHire::CoolTimeInit() const {
    const GameRoot& root = GameRoot::Instance();
    ReviseHireCardData& board = HireBoard();
    board.GemBuyCount = 1;
    board.AdCount = root.ReviseHireSystem->hire_reset_btn_ads;
    board.InitHireCreateTime = TimeSystem::GetCurTime();
    UserData().Save(false);
    // Comes after the assignments because the buttons read the counters set above.
    ShowResetButtons();
}
