#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// The supply ship's load of rice, to be had for an advert.
class PopupRice : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupRice"};

    void OnShowBefore() override;
    void GetRice();

private:
    void OnCreate() override;

    BigInt rewardValue;

    Ref<Button> btn;
    Ref<Text> cnt;
    TEMPLATE_FIELDS(btn, cnt)
};
