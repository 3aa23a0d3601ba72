#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/shop/screens/VipBanner.h"
#include "game/ui/UIBase.h"

class Text;

/// Shows what is left of the boost, and extends it for an advert.
class PopupBoost : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupBoost"};

    /// A button with a count of the extensions that are left.
    class RedDotObject : public Component {
    public:
        Ref<Button> btn;
        Ref<Text> textCnt;
        TEMPLATE_FIELDS(btn, textCnt)
    };

    void OnShowBefore() override;
    void OnClickAd();
    static void OnClickVipAD();

private:
    void OnCreate() override;
    void UpdateBoostTime(int time) const;
    void ShowOffers(bool withVipButton) const;
    /// Reads the step and the cap again.
    void CheckEventPremiumPass();

    int limitTime = 0;
    int oneIncrementTime = 0;

    Ref<Text> textTime;
    Ref<Text> textMaxTime;
    Ref<Text> textAdTime;
    Ref<Text> textBenefit;
    Ref<Slider> sliderTime;
    Ref<RedDotObject> vipBtn;
    Ref<RedDotObject> adBtn;
    Ref<VipBanner> banner;
    std::vector<Ref<Node>> TutorialHideObjs;
    TEMPLATE_FIELDS(textTime, textMaxTime, textAdTime, textBenefit, sliderTime, vipBtn, adBtn, banner, TutorialHideObjs)
};
