/*
 * Declares the event pass popup, which holds its rows and its countdown subscription between the
 * show, hide and destroy hooks, and takes its template from a path that depends on the event.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/events/popups/PassItemReward.h"
#include "game/ui/UIBase.h"

#include <vector>

/// The pass in an event's own artwork: each event stage brings its template.
class PopupEventProgress : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"Event/10001/PopupEventProgress"};
    // The placeholder takes the event's index, as 10001 does in the path above.
    static constexpr Kestovan::UIEventPathAttribute UIEventPath{"Event/{0}/PopupEventProgress"};

    void OnClickPremium();
    void UnlockPass();
    void UpdateEvent(int remainTime);

protected:
    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideAfter() override;
    void OnDestroy() override;

private:
    Ref<Button> confirmBtn;
    Ref<Button> premiumBtn;
    Ref<Node> premiumObj;
    Ref<ScrollView> passScroll;
    Prototype<PassItemReward> passItem;
    Ref<Text> remainTimeText;
    // Holds the countdown subscription; renewing it unsubscribes.
    Lifetime eventTimerDisposables;
    // Kept across showings and handed back to EventPass::BuildRows each time.
    std::vector<Ref<PassItemReward>> rows;
    TEMPLATE_FIELDS(confirmBtn, premiumBtn, premiumObj, passScroll, passItem, remainTimeText)
};
