#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/hire/ReviseItemCardInventory.h"

/// One place on the hire board: it draws a candidate and sells one card of it.
class ReviseSelectHire : public Component {
public:
    /// What the record holds in place of a candidate that has been hired.
    static constexpr int Bought = -1;

    /// Shows that place of that row.
    void Set(int componentidx, int selectidx);
    /// Draws a new candidate for place `idx`, which is its own. A grade without managers leaves the old one.
    void InitHireManager(int idx);
    static int RandomGrade();
    void OnClickBuyCard();

private:
    void OnCreate() override;
    /// The row's candidates, in the record itself.
    std::vector<int>& SelectReviseHireidxList() const;
    int& Candidate() const { return SelectReviseHireidxList().at(SelectHireidx); }
    void ShowBought() const;

    int Componentidx = 0;
    int SelectHireidx = 0;
    int HirePayType = 0;

    Ref<ReviseItemCardInventory> CardInventory;
    Ref<Button> BuyCard_btn;
    Ref<Text> BuyCurrency_text;
    Ref<Image> BuyCurrencyImg;
    Ref<Node> BuyCheckObj;
    Ref<Node> UniqueParticle;
    TEMPLATE_FIELDS(CardInventory, BuyCard_btn, BuyCurrency_text, BuyCurrencyImg, BuyCheckObj, UniqueParticle)
};
