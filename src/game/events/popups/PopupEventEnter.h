#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/events/popups/PassItemReward.h"
#include "game/ui/UIBase.h"

#include <vector>

/// The door into the opened event: its picture, its name and time left, and the pass of its mission levels. The
/// enter page leads into the event stage; the pass page is where the levels are claimed and the premium pass offered.
class PopupEventEnter : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventEnter"};

    enum class PopupType { Enter = 0, Pass = 1 };

    /// Chooses the page. The HUD's event buttons open it with `Enter`, the countdown and the mission claim with `Pass`.
    void SetType(PopupType type);
    void OnClickEnter();
    void OnClickPremiumPass();
    /// The premium pass is now owned, or not: the page, the premium button and the rows' locks follow.
    void UnlockPass();
    void UpdateEvent(int remainTime);
    void ChangeOpendEvent(int eventIdx);
    void UpdateScrollPosition(bool premium);

    /// The row of pass level `level`, while it is shown.
    Ref<PassItemReward> GetPassRow(int level) const;
    Ref<Node> GetEnterBtn() const { return &enterBtn->GetNode(); }

protected:
    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideAfter() override;
    void OnDestroy() override;

private:
    void ClearSubscriptions();

    Ref<Node> EnterRoot;
    Ref<Node> PassRoot;
    Ref<Image> eventImg;
    std::vector<Ref<Image>> rouletteRewards;
    Ref<Text> eventTitle;
    Ref<Button> enterBtn;
    Ref<Button> passBtn;
    Ref<Button> premiumBtn;
    Ref<Node> premiumObj;
    Ref<ScrollView> passScroll;
    Prototype<PassItemReward> passItem;
    Ref<Text> remainTimeText;
    Ref<Text> remainTimeTextPass;
    Ref<Node> eventProgress;
    Lifetime eventOpendDisposables;
    Lifetime eventStartDesposables;
    Lifetime eventTimerDisposables;
    std::vector<Ref<PassItemReward>> rows;
    TEMPLATE_FIELDS(EnterRoot, PassRoot, eventImg, rouletteRewards, eventTitle, enterBtn, passBtn, premiumBtn,
                    premiumObj, passScroll, passItem, remainTimeText, remainTimeTextPass, eventProgress)
};
