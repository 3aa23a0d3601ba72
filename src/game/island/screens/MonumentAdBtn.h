#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/userdata/records/MonumentData.h"

/// The button of the monuments' advert offer, with the time that it has left. It runs by itself.
class MonumentAdBtn : public Component {
public:
    void Toggle(bool on) const;

private:
    void OnCreate() override;
    void Update() override;

    void ShowState(MonumentAdState state) const;
    void ShowTarget(int idx) const;
    void OnClick() const;

    Ref<Button> btn;
    Ref<Node> enableObj;
    Ref<Node> disableObj;
    std::vector<Ref<Image>> monumentImg;
    Ref<Text> timeText;
    TEMPLATE_FIELDS(btn, enableObj, disableObj, monumentImg, timeText)
};
