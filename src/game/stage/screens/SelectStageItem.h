#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

class Button;
class Image;
class Text;
namespace Kestovan {
struct CityListData;
}

/// What both kinds of row in the list of cities show and do.
class CityRow : public Component {
public:
    void OnClickStage() const { clickAction(); }

protected:
    void OnCreate() override;
    void ShowCity(const Kestovan::CityListData& city, int number, const Callback<>& action);

    /// The city's number.
    int stageIdx = 0;
    OptionalRef<Button> stageBtn;

private:
    Callback<> clickAction;
    Ref<Text> nameText;
    Ref<Image> flagImg;
    Ref<Image> rewardImg;
    TEMPLATE_FIELDS(stageBtn, nameText, flagImg, rewardImg)
};

/// A city that is still to be played: it can be picked, or tells which sector of the island it waits for.
class SelectStageItem : public CityRow {
public:
    void Init(const Kestovan::CityListData& city, int number, bool isClear, const Callback<>& action);
    /// Closes the list and looks at the sector.
    void OnClickOpenableSector() const;

private:
    void OnCreate() override;

    Maybe<const Kestovan::CityListData> cityData;

    Ref<Text> btnText;
    Ref<Button> sectorDisableButton;
    Ref<Text> sectorDisableText;
    Ref<Button> sectorOpenableButton;
    Ref<Text> sectorOpenableText;
    TEMPLATE_FIELDS(btnText, sectorDisableButton, sectorDisableText, sectorOpenableButton, sectorOpenableText)
};

/// A city that has been cleared.
class SelectStageClearItem : public CityRow {
public:
    void Init(const Kestovan::CityListData& city, int number, bool /*isClear*/, const Callback<>& action) {
        ShowCity(city, number, action);
    }
};
