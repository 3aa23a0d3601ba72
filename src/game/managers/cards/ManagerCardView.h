#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"
#include "game/tables/ManagerTables.h"

class ManagerData;

/// A manager's card with the player's level and spare cards of it. The inventory's cell and the hire board's candidate
/// are built on it, each with marks of its own.
class ManagerCardView : public Component {
public:
    void UpdateSlider(int cur, int max) const;
    /// Runs the level-up callback too.
    void UpdateLv(int lv) const;

    int ManagerIdx() const { return managerIdx; }

protected:
    /// Drops the subscriptions and the level-up callback, and draws the manager's card. With a row for the manager it
    /// also shows its name and its facility's icons; without one it gives nothing and leaves the rest as it was.
    Maybe<const Kestovan::ManagerBasicData> ShowManager(int idx);
    /// Shows the level and the spare cards of an owned manager, and follows both until the next `ShowManager`. The
    /// cards needed are those of the level shown now.
    void Follow(const ManagerData& record, Callback<> onLevelUp);

    int managerIdx = 0;
    Callback<> OnLevelUpRefresh;
    Lifetime disposables;

    Ref<ItemCard> card;
    OptionalRef<Text> textName;
    Ref<Text> textLv;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<Slider> sliderCnt;
    Ref<Node> lvUpPossible;
    Ref<Image> imgFacilityProperty;
    OptionalRef<Image> imgProperty;
    TEMPLATE_FIELDS(card, textName, textLv, textProgressCurLv, textProgressMaxLv, sliderCnt, lvUpPossible,
                    imgFacilityProperty, imgProperty)
};
