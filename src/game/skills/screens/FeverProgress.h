#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

class Button;
class Image;
class Text;

/// The fever gauge. A tap exchanges a full one for a coin, or else explains it.
class FeverProgress : public Component {
public:
    void UpdateValue(int cur, int max);
    /// Swaps the gauge for the fever's timer, or back.
    void ShowFever(bool isOn) const;
    void SetValueText(int count) const;
    static void OnClickFever();

    /// Where flying dust lands.
    Ref<Node> EffectEndPos;

private:
    void OnCreate() override;
    void Update() override;

    /// The frame of a full gauge runs through the rainbow, and is this far into a cycle.
    bool outlineFrame = false;
    float timeDelta = 0;

    Ref<Text> textCnt;
    Ref<Image> sliderImg;
    Ref<Button> button;
    Ref<Node> fullObj;
    Ref<Node> notEnoughObj;
    OptionalRef<Node> hsv;
    Ref<Node> FeverOnObj;
    Ref<Node> FeverOffObj;
    Ref<Image> FeverOnImg;
    Ref<Text> FeverOnText;
    OptionalRef<Text> FeverCountText;
    float hsvTime = 2;
    TEMPLATE_FIELDS(EffectEndPos, textCnt, sliderImg, button, fullObj, notEnoughObj, hsv, FeverOnObj, FeverOffObj,
                    FeverOnImg, FeverOnText, FeverCountText, hsvTime)
};
