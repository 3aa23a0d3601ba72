#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <string>
#include <vector>

/// One entry of a capsule's odds: what it holds, with its picture, and its share of the draws.
class ItemTowerGachaInfo : public Component {
public:
    void Init(const Kestovan::TowerGachaData& data, int totalRatio);

    /// The share as the list shows it: two decimals and the percent sign, worked out in single precision.
    static std::string RatioText(int probability, int totalRatio);
    /// The grade that a card group draws most often, the lower of equals; 0 for a group with no weight.
    static int LikeliestGrade(int cardGroup);

private:
    Ref<Text> nameText;
    Ref<Text> ratioText;
    /// What the entry pays, on a disc that wears the grade of the manager it most often is.
    OptionalRef<Image> icon;
    OptionalRef<Image> iconDisc;
    TEMPLATE_FIELDS(nameText, ratioText, icon, iconDisc)
};

/// What a capsule can hold, with the odds that its draw uses. A shop cell's odds button opens it for its capsule.
class PopupTowerGachaInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/TowerGachaInfo"};

    /// Lists the `TowerGacha` entries of a capsule group in table order.
    void Init(int groupId);

private:
    Ref<Node> content;
    Prototype<ItemTowerGachaInfo> itemTowerGacha;
    std::vector<Ref<ItemTowerGachaInfo>> infoList;
    TEMPLATE_FIELDS(content, itemTowerGacha)
};
