#include "game/skills/screens/PopupBoost.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Utility.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopSystem.h"
#include "game/skills/BoostSystem.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"

namespace {

using RedDotObject = PopupBoost::RedDotObject;

constexpr int SecondsPerHour = 3600;
/// An extension that would add less than this is not offered.
constexpr int LeastWorthwhileSeconds = 60;

void Extend() {
    GameRoot::Instance().BoostSystem->AddEndTime();
    PlaySound("levelup");
}

} // namespace

REGISTER_COMPONENT(PopupBoost)
REGISTER_COMPONENT(RedDotObject)

void PopupBoost::OnCreate() {
    UIBase::OnCreate();
    if (const auto buff = Kestovan::Tables::GetTable<Kestovan::Buff>()->GetData(Config::BoostBuffIdx))
        textBenefit->SetText(Format("X {0}", buff->buff_value / 1000));
    CheckEventPremiumPass();

    GameRoot::Instance().BoostSystem->RemainBoostTime.Subscribe(this, [this](int time) { UpdateBoostTime(time); });
    vipBtn->btn->OnClick.Subscribe(this, [] { OnClickVipAD(); });
    adBtn->btn->OnClick.Subscribe(this, [this] { OnClickAd(); });
    banner->OnRefreshVipCheck = {this, [this] { ShowOffers(true); }};
    // Until the next tick tells the time left, the popup stands as at the start of a boost.
    UpdateBoostTime(0);
}

void PopupBoost::OnShowBefore() {
    UIBase::OnShowBefore();
    const bool inTutorial = GameRoot::Instance().TutorialSystem->IsActive();
    for (const Ref<Node>& part : TutorialHideObjs)
        part->SetActive(!inTutorial);
    ShowOffers(!inTutorial);
    CheckEventPremiumPass();
}

void PopupBoost::ShowOffers(bool withVipButton) const {
    const bool isVip = GameRoot::Instance().ShopSystem->VIP;
    banner->SetActive(!isVip);
    if (withVipButton)
        vipBtn->SetActive(isVip);
    adBtn->SetActive(!isVip);
}

void PopupBoost::CheckEventPremiumPass() {
    oneIncrementTime = DefineValue("booster_click_increment_time");
    limitTime = DefineValue("booster_max_limit_time");
    textMaxTime->SetText(Format("{0}h", limitTime / SecondsPerHour));
    textAdTime->SetText(Kestovan::Utility::GetTimeStringFormattingShort(oneIncrementTime));
}

void PopupBoost::UpdateBoostTime(int time) const {
    const bool isRunning = time >= 0;
    sliderTime->SetValue(isRunning ? static_cast<float>(time) / static_cast<float>(limitTime) : 0);
    textTime->SetText(isRunning ? Kestovan::Utility::GetTimeStringFormattingLong(time) : "");

    // With no boost every step is on offer, whatever the buttons showed before: on a change between the main game and
    // an event, the boost that was at its cap is no longer the one that counts.
    const int used = isRunning ? (time + LeastWorthwhileSeconds) / oneIncrementTime : 0;
    const int left = limitTime / oneIncrementTime - used;
    for (const Ref<RedDotObject>& offer : {vipBtn, adBtn}) {
        offer->textCnt->SetText(std::to_string(left));
        offer->btn->SetInteractable(left > 0);
    }
}

void PopupBoost::OnClickAd() {
    if (GameRoot::Instance().TutorialSystem->IsActive()) {
        Extend();
        return;
    }
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Boost, this, [](bool watched) {
        if (watched)
            Extend();
    });
}

void PopupBoost::OnClickVipAD() {
    Extend();
}
