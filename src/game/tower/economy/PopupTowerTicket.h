#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// The tower's tickets: how many are held, a full stock for gems, or one by advert a few times a day. Its opener calls
/// `Init`.
class PopupTowerTicket : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerTicket"};

    /// Reads the stock, the prices and the day's adverts afresh.
    void Init();
    /// The adverts left today, or the time until they come back.
    void SetAdTime() const;
    /// The time until the next ticket comes back by itself, for a template that shows it.
    void SetTime() const;

    void OnClickBtn();
    void OnClickAd();

private:
    void OnCreate() override;
    void Update() override;

    Ref<Text> ticketCountText;
    Ref<Node> insufficientObj;
    Ref<Text> ticketTimeText;
    Ref<Button> adBtn;
    Ref<Node> adCountObj;
    Ref<Text> adCountText;
    Ref<Button> buyBtn;
    Ref<Image> buyIcon;
    Ref<Text> buyText;
    int maxTicketCount = 0;
    int maxAdCount = 0;
    int costType = 0;
    int costIdx = 0;
    /// A full stock's price.
    int costValue = 0;
    TEMPLATE_FIELDS(ticketCountText, insufficientObj, ticketTimeText, adBtn, adCountObj, adCountText, buyBtn, buyIcon,
                    buyText)
};
