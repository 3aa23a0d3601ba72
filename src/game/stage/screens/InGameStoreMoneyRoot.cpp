/*
 * Shows a load through one of several looks, loaded on demand. Load replaces the look, and its
 * callback stores the component to which the root passes values on.
 */
#include "game/stage/screens/InGameStoreMoneyRoot.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(InGameStoreMoney)
REGISTER_COMPONENT(InGameStoreMoneyRoot)

void InGameStoreMoney::UpdateValue(float fill, const std::string& money) const {
    progress->SetFillAmount(fill);
    text->SetText(money);
}

void InGameStoreMoney::ChangeIcon(bool product) const {
    productIcon->SetActive(product);
    moneyIcon->SetActive(!product);
}

void InGameStoreMoneyRoot::Load(int index) {
    if (index < 0 || index >= Count(refLIst))
        return;
    Assets::Release(inst);
    // Ends the lifetime given to an earlier load, so that a slow one cannot replace a newer look.
    loading.Renew();
    Assets::Instantiate(refLIst[index], &GetNode(), loading, [this](const Ref<Node>& look) {
        inst = look;
        curStoreMoney = look->GetComponent<InGameStoreMoney>();
        UpdateValue(0, "0");
    });
}

void InGameStoreMoneyRoot::UpdateValue(float fill, const std::string& money) const {
    // Values sent before the first look arrives are dropped, and the look then starts at 0.
    if (curStoreMoney)
        curStoreMoney->UpdateValue(fill, money);
}

void InGameStoreMoneyRoot::ChangeIcon(bool product) const {
    if (curStoreMoney)
        curStoreMoney->ChangeIcon(product);
}
