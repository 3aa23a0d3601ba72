#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The gauge of a piece of work, with one look for a facility worked by hand and one for an automated one.
class InGameProgress : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/Progress"};

    void SetAuto(bool value);
    void UpdateValue(float fraction) const { (isAuto ? autoProgressImg : progressImg)->SetFillAmount(fraction); }
    /// Pulses once.
    void TweenAction() const { (isAuto ? AutoGaugeTween : GaugeTween)->Restart(); }

private:
    Ref<Image> progressImg;
    Ref<Image> autoProgressImg;
    Ref<Node> AutoObject;
    Ref<Node> NonAutoObject;
    Ref<TweenAnimation> GaugeTween;
    Ref<TweenAnimation> AutoGaugeTween;
    TEMPLATE_FIELDS(progressImg, autoProgressImg, AutoObject, NonAutoObject, GaugeTween, AutoGaugeTween)
    TEMPLATE_ACTION(TweenAction)

    bool isAuto = false;
};
