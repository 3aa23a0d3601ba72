#include "game/managers/screens/PopupMultipleCheck.h"

REGISTER_COMPONENT(PopupMultipleCheck)

void PopupMultipleCheck::Set(const std::vector<int>& manageridxs, int managercount) {
    CachedObjList.HideAll();
    for (int i = 0; i < std::min(managercount, Count(manageridxs)); ++i)
        CachedObjList.Take(PrefabObj, Layout)->SetData(manageridxs[i], {}, true);
}
