/*
 * A floating label that Init ties to the current stage's counts.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

#include <limits>

/// Counts the Lumpets that walk the stage against how many may.
class InGameTotalLumpet : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/TotalLumpet"};

    void Init(const Ref<Node>& parent) override;

private:
    void Redraw() const;

    Ref<Text> totalLumpetCnt;
    TEMPLATE_FIELDS(totalLumpetCnt)

    int maxLumpetCnt = std::numeric_limits<int>::max();
    // Until a count arrives the pair reads as having room, since the lowest int is below the
    // highest.
    int curLumpetCnt = std::numeric_limits<int>::min();
    // Holds both subscriptions, so that one renewal ends them together.
    Lifetime counting;
};
