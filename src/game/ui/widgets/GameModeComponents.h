#pragma once

// Components that let one template serve several game types.

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/core/GameType.h"

/// Gives its node's image the money or material icon of the main game or of the event.
class CurrencyIconConvert : public Component {
public:
    enum class currencyType { Money, Material, MoneyCapacity };
    friend ENUM_NAMES(currencyType, Money, Material, MoneyCapacity)

private:
    void OnStart() override;

    currencyType currency = currencyType::Money;
    TEMPLATE_FIELDS(currency)
};

/// Keeps its node only in one game type, or with `reverse` in all the others.
class EnableByGameMode : public Component {
private:
    void OnCreate() override;

    GameType targetType = GameType::Main;
    bool reverse = false;
    TEMPLATE_FIELDS(targetType, reverse)
};
