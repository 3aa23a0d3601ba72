#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/shop/screens/VipBanner.h"
#include "game/ui/UIBase.h"

class Image;
class Text;
struct Absence;

/// Shows what the stage earned while the player was away, offers to double it, and pays it however it is closed.
class PopupOfflineReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/OfflineReward"};

    enum class OfflineStatus {
        OFFLINE_REWARDNOTMAX,
        OFFLINE_REWARDMAX,
        /// The advice on earning more.
        OFFLINE_BUYPOPUP,
        OFFLINE_GETVIP,
    };

    /// Opens the popup for that absence. One that is up already is filled again, and closes as its opener asked too.
    static void Offer(const Absence& absence, const Callback<>& onClose = {});

    /// `exceedTime` is the whole absence when it is capped. What an earlier absence still owes is paid first.
    void Set(int seconds, OfflineStatus status, int exceedTime);
    /// Pays what is owed so far and stays open: the pause restarts the absence, and the game may never come back.
    void Bank();
    void Hide() override;

    void OnClickBaseReward() { Hide(); }
    void OnClickAd();
    void OnClickVip();
    void OnClickGetVip();
    void OnClickIncease();
    void OnClickExitBuyPopup();

private:
    void OnCreate() override;
    void ShowStatus(OfflineStatus status);
    void ShowOffers() const;
    void ShowAmount(std::string_view colorKey) const;
    void Double();
    void CollectShortly();

    OfflineStatus CurrentStatus = OfflineStatus::OFFLINE_REWARDNOTMAX;
    /// What collecting is worth, and how much of that is in the purse already.
    BigInt RewardValue;
    BigInt banked;
    /// From `Set` until it is collected.
    bool collectable = false;
    /// One filling. The collect that waits while a doubled amount is seen ends with it, so that it cannot close the
    /// popup on an absence that came meanwhile.
    Lifetime showing;
    bool IsAdWatch = false;
    /// Seconds: those paid for, the cap, and the whole of a capped absence.
    int diffTime = 0;
    int RewardMaxTime = 0;
    int ExcedTime = 0;

    Ref<Button> AdReward_btn;
    Ref<Button> VipReward_btn;
    Ref<Button> Exit_btn;
    Ref<Image> OfflineRewardGuage;
    Ref<Text> OfflineTimeText;
    Ref<Text> OfflineTimeGuageText;
    Ref<Text> OfflineRewardText;
    Ref<Text> OfflineMaxTimeText;
    Ref<VipBanner> VipBanner_obj;
    Ref<Node> Main_obj;
    /// Takes the place of `Main_obj`, and holds `Exit_btn`.
    Ref<Node> increaseView;
    TEMPLATE_FIELDS(AdReward_btn, VipReward_btn, Exit_btn, OfflineRewardGuage, OfflineTimeText, OfflineTimeGuageText,
                    OfflineRewardText, OfflineMaxTimeText, VipBanner_obj, Main_obj, increaseView)
    TEMPLATE_ACTION(OnClickBaseReward)
    TEMPLATE_ACTION(OnClickIncease)
};
