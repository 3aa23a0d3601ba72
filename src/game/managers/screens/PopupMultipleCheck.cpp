/*
 * Rebuilds the row of manager cards on every call, and shows no more than the list holds when the
 * count is larger.
 */
#include "game/managers/screens/PopupMultipleCheck.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(PopupMultipleCheck)

void PopupMultipleCheck::Set(const std::vector<int>& manageridxs, int managercount) {
    CachedObjList.HideAll();
    for (int i = 0; i < std::min(managercount, Count(manageridxs)); ++i)
        CachedObjList.Take(PrefabObj, Layout)->SetData(manageridxs[i], {}, true);
}
