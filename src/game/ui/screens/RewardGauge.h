#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// The marks that doubled rewards earn. A full row pays a bonus and starts again.
class RewardGauge : public Component {
public:
    /// How many marks fill it: more as more rows have been filled.
    static int Size();

    void Draw() const;
    /// Adds a mark. The bonus of a full row flies from `payFrom` a second later.
    void AddMark(Vec2 payFrom) const;

private:
    void DrawMarks(int size) const;

    /// The first child of each is its mark.
    std::vector<Ref<Node>> rewardGauge;
    Ref<Text> rewardRemainText;
    Ref<Image> bonusIcon;
    Ref<Text> bonusText;
    TEMPLATE_FIELDS(rewardGauge, rewardRemainText, bonusIcon, bonusText)
};
