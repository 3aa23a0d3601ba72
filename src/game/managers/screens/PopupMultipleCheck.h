#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/ui/CellCache.h"
#include "game/ui/UIBase.h"

/// Lays out a few managers' cards. Nothing in the game opens it yet.
class PopupMultipleCheck : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupMultipleCheck"};

    /// Shows the first `managercount` of them.
    void Set(const std::vector<int>& manageridxs, int managercount);

private:
    CellCache<ItemCardInventory> CachedObjList;

    Prototype<ItemCardInventory> PrefabObj;
    Ref<Node> Layout;
    TEMPLATE_FIELDS(PrefabObj, Layout)
};
