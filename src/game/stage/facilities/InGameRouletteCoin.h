#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// Over the coin machine: the roulette coins against the price of the next spin. Either of its buttons opens the
/// roulette; the spin button stands out once a spin can be paid for.
class InGameRouletteCoin : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/RouletteUI"};

    /// The price of a spin grows with the spins run.
    void UpdateGachaRun(int count);
    void UpdateRouletteCoin(const BigInt& coins);
    void OnClickBtn();

    const BigInt& Price() const { return RoulettePrice; }

private:
    void OnCreate() override;
    void Refresh();

    Ref<Button> btn;
    Ref<Button> emptyBtn;
    Ref<Text> text;
    TEMPLATE_FIELDS(btn, emptyBtn, text)

    BigInt RoulettePrice;
    BigInt CurRouletteCoin;
};
