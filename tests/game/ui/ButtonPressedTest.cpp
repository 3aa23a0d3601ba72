/*
 * Checks that a ButtonPressed fires once on release after a short press, but through its repeats
 * alone when it is held longer.
 */
#include "game/ui/widgets/ButtonPressed.h"
#include "engine/input/Input.h"
#include "support/WidgetTest.h"

namespace {

class ButtonPressedTest : public WidgetTest {
protected:
    ButtonPressedTest() {
        Show(R"(<ButtonPressed id="upgrade" size="200"/>)");
        Upgrade().OnPressed = [this] { ++fired; };
    }

    ButtonPressed& Upgrade() const { return Get<ButtonPressed>("upgrade"); }
    // Leaves the finger down, so a Lift has to follow.
    void Hold(float seconds) {
        Send(InputEvent::Kind::Down, Middle("upgrade"));
        StepSeconds(seconds);
    }

    int fired = 0;
};

TEST_F(ButtonPressedTest, ATapFiresOnReleaseAndAHoldOnlyByItsRepeats) {
    Hold(0.3f);
    EXPECT_EQ(fired, 0);
    Lift();
    EXPECT_EQ(fired, 1);

    // Two repeats within 1.2 seconds take the count from 1 to 3, and the release adds nothing.
    Hold(1.2f);
    Lift();
    EXPECT_EQ(fired, 3);
}

TEST_F(ButtonPressedTest, AHoldCutShortByTheLockDoesNotSwallowTheNextTap) {
    Hold(0.7f);
    Upgrade().SetInteractable(false);
    // A whole second under the lock adds no repeat, so the total stays at 1.
    StepSeconds(1);
    Lift();
    EXPECT_EQ(fired, 1);

    Upgrade().SetInteractable(true);
    Tap("upgrade");
    EXPECT_EQ(fired, 2);
}

} // namespace
