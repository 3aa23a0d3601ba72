#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

class Image;
class Text;

/// Shows a city and what it gives, and moves the game there.
class SubPopupCitySelect : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/SubPopupCitySelect"};

    void Init(int city);
    void OnClickSubPopupOk() const;

private:
    void OnCreate() override;
    void OnHideAfter() override;
    /// Poses the city's decoration before a camera of its own, once it has loaded.
    Routine coSubPopupSnapShot();
    void OnCompletedDecoLoad(const Ref<Node>& deco);
    void ShowCityColour() const;

    int selectItemIdx = 0;
    /// The preview, which the popup holds until it hides.
    Sprite tex;

    Ref<Button> subPopupBtn;
    /// The city's postcard, and the frame in its colour.
    Ref<Image> subPopupImage;
    Ref<Image> subPopupMask;
    Ref<Text> nameTxt;
    Ref<Text> descTxt;
    /// A city has one reward, so only the first is filled.
    std::vector<Ref<Image>> rewardImgList;
    /// Where the decoration stands before the camera, and how large.
    Vec2 positionOffset;
    Vec2 scaleOffset{1, 1};
    TEMPLATE_FIELDS(subPopupBtn, subPopupImage, subPopupMask, nameTxt, descTxt, rewardImgList, positionOffset,
                    scaleOffset)
};
