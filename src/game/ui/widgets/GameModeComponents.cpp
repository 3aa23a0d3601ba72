/*
 * Both components read the current game type once, on creation or at start, so a node that already
 * exists does not follow a later change of it.
 */
#include "game/ui/widgets/GameModeComponents.h"

#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/tables/SharedTables.h"

REGISTER_COMPONENT(CurrencyIconConvert)
REGISTER_COMPONENT(EnableByGameMode)

namespace {

std::string IconKey(CurrencyIconConvert::currencyType currency, bool inEvent) {
    using Config::CurrencyID;
    using enum CurrencyIconConvert::currencyType;
    // The capacity icons have fixed keys, while money and material take theirs from the `img` of
    // their row in the currency table, which must hold that row.
    if (currency == MoneyCapacity)
        return inEvent ? "Dynamic_Icon_SeasonalGoldCapacity" : "Dynamic_Icon_GameMoneyCapacity";
    const int money = inEvent ? CurrencyID::EventMoney : CurrencyID::Money;
    const int material = inEvent ? CurrencyID::EventMaterial : CurrencyID::Material;
    return Kestovan::Tables::GetTable<Kestovan::Currency>()->GetData(currency == Money ? money : material)->img;
}

} // namespace

void CurrencyIconConvert::OnStart() {
    const bool inEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    GetComponent<Image>()->SetSprite(Config::GetDynamicImg(IconKey(currency, inEvent)));
}

void EnableByGameMode::OnCreate() {
    // `!=` flips the match when `reverse` is set: in the target type, true != false keeps the node
    // and true != true hides it.
    SetActive((targetType == GameRoot::Instance().CurGameType()) != reverse);
}
