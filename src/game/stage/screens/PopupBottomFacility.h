#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/stage/screens/FullScreenUI.h"
#include "game/ui/UIBase.h"

class InGameFacility;

/// A preview of the next floor: its picture, and what it still needs. It builds nothing itself.
class PopupBottomFacility : public FullScreenUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupBottomOpen"};

    void OnShowBefore() override;
    void Hide() override;

private:
    void OnCreate() override;
    void Refresh(const BigInt& money);
    void TakePicture(InGameFacility& facility) const;
    /// Leads to the upgrade button of the facility that must grow first.
    void OnClickGoto();

    Ref<Image> snapshotImg;
    Ref<Text> titleText;
    Ref<Text> descText;
    Ref<Button> buildBtn;
    Ref<Text> costText;
    Ref<Node> lockObj;
    Ref<Text> conditionText;
    Ref<Image> conditionIcon;
    Ref<Text> conditionLvText;
    Ref<Slider> conditionGauge;
    Ref<Button> gotoBtn;
    /// The picture: half the height that it sees, its middle from the facility, and what shows behind.
    float captureCameraSize = 15;
    Vec2 captureAim;
    Color captureBackground;
    TEMPLATE_FIELDS(snapshotImg, titleText, descText, buildBtn, costText, lockObj, conditionText, conditionIcon,
                    conditionLvText, conditionGauge, gotoBtn, captureCameraSize, captureAim, captureBackground)

    int requireFacilityIdx = 0;
    BigInt BuildCost;
    Lifetime disposables;
};
