#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

class Image;

/// Unwraps the doll that the current stage is played for, and closes by itself. No step of the stage's road opens it.
class PageStageStart : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/PageStageStart"};

    void OnClickSkip() const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Image> ImgProduct;
    Ref<Button> SkipBtn;
    TEMPLATE_FIELDS(ImgProduct, SkipBtn)
};
