#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

/// The banner over a battle that has just ended. Two seconds later it leads on to the offer of more time or to the
/// result, and it stays open under them until they close it.
class PopupTowerEndGame : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerEndGame"};

    /// `isRetry` leads to the offer of more time rather than to the result.
    void Init(bool _isWin, bool isRetry);

    /// The battle is over whatever the player presses: the back key must not take the banner from under it.
    void OnBackKey() override {}

private:
    void StartResultWait();
    void StartRetryWait();

    Ref<Node> outcome;
    /// What stands behind the caption: a bright burst for a win, a grey drizzle for a loss.
    Ref<Node> winObj;
    Ref<Node> failObj;
    Ref<Image> img;
    /// The caption's words, which the picture leaves to each language.
    Ref<Text> outcomeText;
    bool isWin = false;
    /// Each showing waits anew; what the last one was waiting for is dropped.
    Lifetime wait;
    TEMPLATE_FIELDS(outcome, winObj, failObj, img, outcomeText)
};
