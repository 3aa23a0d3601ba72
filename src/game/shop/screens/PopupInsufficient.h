#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Says which currency is lacking and leads to it in the shop.
class PopupInsufficient : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/Insufficient"};

    /// `beforeAction` runs on the way to the shop. It may outlive its caller: pass `{this, [this] { … }}`.
    static void Open(int currencyIdx, const Callback<>& beforeAction = {});

    void Set(int currencyIdx, Callback<> beforeAction = {});
    static std::string InsuffCurrency(int idx);
    void SetStore();

private:
    void OnCreate() override;

    int sufficentCurrency = 0;
    Callback<> GotoBeforeAction;

    Ref<Button> GoStore;
    Ref<Text> InscufficientText;
    TEMPLATE_FIELDS(GoStore, InscufficientText)
};
