#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/managers/cards/ManagerCardView.h"

/// A candidate's card: the player's level and spare cards of that manager, or a mark that it is new.
class ReviseItemCardInventory : public ManagerCardView {
public:
    /// Answers whether the manager is owned, and follows its record until the card is disabled.
    bool SetData(int _managerIdx, Callback<> onLevelupCallback = {});

private:
    void OnDisable() override { disposables.Renew(); }
    void ShowOwned(bool owned) const;

    Ref<Node> NewObj;
    Ref<Node> StarBgObj;
    TEMPLATE_FIELDS(NewObj, StarBgObj)
};
