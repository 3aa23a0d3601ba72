#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// One reward of a package.
class PackageFrame : public Component {
public:
    /// For rice and island coins `_price` is seconds of production.
    void Set(int type, int idx, const Sprite& _bg, int _price, const Sprite& _reward) const;

private:
    Ref<Image> CardBg;
    /// The amount.
    Ref<Text> Price;
    Ref<Text> PackageName;
    OptionalRef<Text> PopupPackageBottomName;
    Ref<Image> Reward_Value;
    Ref<Node> gradeTagObj;
    Ref<Image> gradeTagFrame;
    Ref<Image> gradeTagImage;
    Ref<Text> gradeTagText;
    TEMPLATE_FIELDS(CardBg, Price, PackageName, PopupPackageBottomName, Reward_Value, gradeTagObj, gradeTagFrame,
                    gradeTagImage, gradeTagText)
};
