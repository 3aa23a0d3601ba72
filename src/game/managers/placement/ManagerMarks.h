#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

// Two small ticked conditions about managers. No screen holds them yet.

/// How many managers of a level are there, out of those that are asked for.
class ManagerAutoComponent : public Component {
public:
    void Init(int lv, int hasCnt, int limitCnt) const;

private:
    Ref<Text> textLv;
    Ref<Text> textHasCnt;
    Ref<Text> textLimitCnt;
    Ref<Node> completeCheck;
    Ref<Image> bgImg;
    TEMPLATE_FIELDS(textLv, textHasCnt, textLimitCnt, completeCheck, bgImg)
};

/// A type of manager that is asked for.
class ManagerBestComponent : public Component {
public:
    void Init(const Sprite& property, bool checkActive) const;

private:
    Ref<Image> propertyIcon;
    Ref<Node> completeCheck;
    TEMPLATE_FIELDS(propertyIcon, completeCheck)
};
