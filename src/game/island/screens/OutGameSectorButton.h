#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/tables/IslandTables.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The sign over a closed sector: what it takes to open it, or the button that does.
class OutGameSectorButton : public InGameFloatingUI, public Kestovan::ILocalizeRefresh {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/SectorButton"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{100};

    using InGameFloatingUI::Init;
    virtual void Init(const Ref<Node>& parent, const Kestovan::IslandSectorData& _sectorData, bool isLock,
                      Callback<> _action);
    void RefreshText() override;

private:
    void OnCreate() override;

    Callback<> action;
    Maybe<const Kestovan::IslandSectorData> data;

    /// Part of `unlockObj`, so that a locked sign cannot be pressed.
    Ref<Button> openBtn;
    Ref<Node> lockObj;
    Ref<Node> unlockObj;
    Ref<Text> lockSectorIdxText;
    Ref<Text> unlockSectorIdxText;
    Ref<Text> requireLevelText;
    TEMPLATE_FIELDS(openBtn, lockObj, unlockObj, lockSectorIdxText, unlockSectorIdxText, requireLevelText)
};
