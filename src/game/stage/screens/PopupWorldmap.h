#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollSnap.h"
#include "game/stage/screens/PopupStageSelect.h"
#include "game/ui/UIBase.h"

class Image;

/// One stage's place on a shelf of the showcase.
class WorldMapCellStage : public Component {
public:
    /// Without `showIcon` its doll is still to be won.
    void SetData(int stage, const std::string& stageText, bool showIcon);

private:
    int stageIdx = 0;

    Ref<Image> worldIcon;
    Ref<Node> notWonMark;
    Ref<Text> stageName;
    TEMPLATE_FIELDS(worldIcon, notWonMark, stageName)
};

/// One page of the showcase.
class WorldMapCell : public Component {
public:
    static constexpr int StagesPerPage = 10;

    void Init(int startStageIdx) const;

private:
    std::vector<Ref<WorldMapCellStage>> listCell;
    TEMPLATE_FIELDS(listCell)
};

/// The showcase: a doll for every stage that has been cleared.
class PopupWorldmap : public IslandMapPopup {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupWorldmap"};

    void OnShowBefore() override;
    void ChangePage(int pageIdx) const;

private:
    void OnCreate() override;

    std::vector<Ref<WorldMapCell>> listWorldMap;

    Ref<ScrollSnap> scrollSnap;
    Prototype<WorldMapCell> cellPrefab;
    Ref<Text> curStageName;
    Ref<Button> LeftArrowsObj;
    Ref<Button> RightArrowsObj;
    TEMPLATE_FIELDS(scrollSnap, cellPrefab, curStageName, LeftArrowsObj, RightArrowsObj)
};
