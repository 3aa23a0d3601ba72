#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UIBase.h"

/// Counts the spent cards up and shows the gain. Its opener applies the level-up as it closes.
class PopupManagerLevelUp : public HUDAniBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerLevelUp"};

    void SetData(int _managerIdx);

    void OnShowAfter() override;
    /// Waits for the story scene that the new level may unlock.
    void Hide() override;

private:
    void Update() override;
    void ShowNewLevel() const;

    int managerIdx = -1;
    /// -1 beyond the top.
    int nextLevel = -1;
    /// The cards that this level-up spends.
    int curMax = 0;
    bool startAni = false;
    float deltaTime = 0;

    Ref<Text> textCardName;
    Ref<Text> textBuffValuePrev;
    Ref<Text> textBuffValueNext;
    Ref<Image> imgBuffIcon;
    Ref<Slider> sliderLevel;
    Ref<Text> textLv;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<ItemCardInventory> item;
    /// Their tweens start over as the count ends.
    std::vector<Ref<Node>> listValueTweens;
    /// Shown from then on.
    Ref<Node> celebration;
    float AniTime = 2;
    TEMPLATE_FIELDS(textCardName, textBuffValuePrev, textBuffValueNext, imgBuffIcon, sliderLevel, textLv,
                    textProgressCurLv, textProgressMaxLv, item, listValueTweens, celebration, AniTime)
};
