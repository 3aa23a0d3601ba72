/*
 * Dresses the card in the background, frame and portrait of a manager's grade, or prepares it for
 * a token picture that the caller supplies.
 */
#include "game/managers/cards/ItemCard.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/cards/ManagerCards.h"

REGISTER_COMPONENT(ItemCard)

void ItemCard::SetData(int idx) {
    Node& portrait = Icon->GetNode();
    const auto row = ManagerCards::Row(idx);
    if (!row) {
        constexpr Vec2 TokenSize{100, 100};
        Bg->color = Config::GetImageColor("Card_Mileage_Bg").WithAlpha(1);
        // Keeps the first size saved. A second token in a row would otherwise record the shrunken
        // size as the original.
        originIconSize = originIconSize.value_or(portrait.SizeDelta());
        portrait.SetSize(TokenSize);
        portrait.SetLocalPosition({});
        return;
    }

    Bg->color = Config::GetManagerGradeBGColor(row->manage_grade).WithAlpha(1);
    if (Frame)
        Frame->color = Config::GetManagerGradeFrameColor(row->manage_grade);
    Icon->SetSprite(Config::GetManagerImg(row->manager_icon));
    // Undoes the shrinking when a card that showed a token gets a manager again.
    if (originIconSize)
        portrait.SetSizeDelta(*originIconSize);
}
