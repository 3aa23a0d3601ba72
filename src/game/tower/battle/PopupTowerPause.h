#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

#include <vector>

namespace Kestovan {
struct TowerStageData;
}

/// The battle held: the stage's conditions with the stars already earned, and a way to give up or go on.
class PopupTowerPause : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerPause"};

    void Init(const Kestovan::TowerStageData& _data);
    void OnClickGiveUp();
    void OnClickResume();
    /// The back key goes on with the battle, as the resume button does.
    void OnBackKey() override { OnClickResume(); }

private:
    void OnCreate() override;

    Ref<Button> giveUpBtn;
    Ref<Button> resumeBtn;
    std::vector<Ref<Node>> starList;
    std::vector<Ref<Text>> textList;
    TEMPLATE_FIELDS(giveUpBtn, resumeBtn, starList, textList)
};
