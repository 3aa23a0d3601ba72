/*
 * Declares the rock-paper-scissors screen, whose buttons and count-down both settle the round
 * through `Result`.
 */
#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/ui/UIBase.h"

/// One hand of rock-paper-scissors against a fixed answer, with a count-down.
class MiniGameRps : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"MiniGame/MiniGameRPS"};

    // Call it for each round once the screen exists: showing the screen only hides the choices,
    // and the count-down starts here.
    void Init();
    void OnClickRock();
    void OnClickPaper();
    void OnClickSissor();
    // Settles the round, whether by a pick or by time running out, and closes the screen 1.5 s
    // later.
    void Result(bool isOk);

    // Read when the player picks, so it can be set up to that moment.
    Config::Rps answer = Config::Rps::Rock;

    void OnShowBefore() override;
    void OnShowAfter() override;

private:
    void OnCreate() override;
    void Pick(Config::Rps hand);
    Routine CountDown();
    Routine CloseAfterResult(bool isOk);

    Ref<Text> count;
    Ref<Text> resultText;
    Ref<Node> choice;
    Ref<Button> rock;
    Ref<Button> paper;
    Ref<Button> sissor;
    /// The count-down, or the wait after the result.
    Lifetime round;
    TEMPLATE_FIELDS(count, resultText, choice, rock, paper, sissor)
};
