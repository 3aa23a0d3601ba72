#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"
#include "game/ui/badges/GameNotificationRegister.h"

/// A floating plus button, with the red dot of its facility.
class InGameAddSlot : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/AddSlot"};

    using InGameFloatingUI::Init;
    void Init(int facilityIdx) const { notiRegister->Init(facilityIdx); }
    /// Only greys it: a press still arrives.
    void SetBtnEnable(bool value) const;
    void OnClickPlus() const { OnClick(); }

    Callback<> OnClick;

private:
    void OnCreate() override;

    Ref<Button> plusBtn;
    std::vector<Ref<Image>> enableImgs;
    Ref<GameNotificationRegister> notiRegister;
    TEMPLATE_FIELDS(plusBtn, enableImgs, notiRegister)
};
