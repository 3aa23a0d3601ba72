#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

/// A button that shows a reward or a price: `<PriceButton component="ButtonIconText" priceId="label"/>`.
class ButtonIconText : public Component {
public:
    /// Each assignment fires at most once.
    Callback<> OnClick;

    /// Both make the button interactable.
    void SetData(int rewardType, int rewardIdx, const BigInt& rewardCnt, bool shortCnt);
    void SetIcon(Sprite sprite) const;
    void SetCnt(const BigInt& rewardCnt, bool shortCnt) const;
    void SetCnt(std::string cnt) const { label->SetText(std::move(cnt)); }
    void SetBtnEnable(bool value) const;
    void OnClickBtn();

    const Ref<Image>& GetImage() const { return icon; }
    const Ref<Text>& GetText() const { return label; }
    const Ref<Button>& GetBtn() const { return btn; }

private:
    void OnCreate() override;
    void OnEnable() override;

    /// A click locks the button until it is next filled or shown.
    bool OneClick = false;
    OptionalRef<Button> btn;
    Ref<Image> icon;
    Ref<Text> label;
    TEMPLATE_FIELDS(OneClick, btn, icon, label)
};
