#pragma once

// A counter-tap object that a boss's skill puts on the battle field: a target to break, something travelling towards a
// unit, a falling bomb, an ice block or a cage. It has hit points and a timer of its own; each tap on its touch area
// takes the units' tap damage off it and still counts as a tap on the boss. At 0 hit points it disables itself and
// tells its skill through the end action, once; the skill then decides, in its own step, whether it is cleared.
//
// The object never ends its skill itself, and never holds the skill: the end action is all it knows of it.

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/ui/widgets/ClickCallback.h"

class MiniGameSkillClicker : public Component {
public:
    MiniGameSkillClicker();
    ~MiniGameSkillClicker() override;

    /// Called once by the owning skill right after it placed the object; `endAction` is the skill's check.
    virtual void Init(const BigInt& hp, float timer, Callback<> endAction);
    /// A tap on the object's touch area, in screen pixels.
    virtual void OnClick(Vec2 touchPosition);
    /// The object's end at 0 hit points.
    virtual void ClickerDisable();
    /// Writes the object's number.
    virtual void SetTimerText();
    /// Runs the end action once and forgets it, without hiding the object.
    void InvokeAction();

    const BigInt& Hp() const { return hp; }
    const BigInt& MaxHp() const { return maxHp; }
    float Timer() const { return timer; }
    float GetMaxTime() const { return MaxTime; }
    bool IsInit() const { return isInit; }
    /// Hit points at 0 or less: the object is broken, whatever is still being shown of it.
    bool IsBroken() const { return hp <= BigInt(); }

protected:
    void OnCreate() override;
    void Update() override;
    /// Whether the battle is being played: taps and frames count only then.
    static bool Playing();
    /// The battle's frame time, 0 when there is no battle.
    static float BattleDeltaTime();
    /// Takes the units' tap damage off the hit points and disables the object at 0 or less.
    void TakeTapDamage();
    /// Hands the tap on to the battle's own taps, which damage the boss.
    static void PassTapOn(Vec2 touchPosition);
    /// The timer's ring shows the share of the time left.
    void ShowTimeLeft() const;
    /// The hit points left as a share of the start, in single precision.
    float HpRatio() const;

    BigInt maxHp;
    BigInt hp;
    float timer = 0;
    float MaxTime = 0;
    bool isInit = false;
    OptionalRef<Text> timerText;
    Callback<> endAction;
    /// Where the object takes its taps.
    OptionalRef<ClickCallback> touchArea;
    /// The ring that empties as the object's time runs out.
    OptionalRef<Image> timerRing;
    TEMPLATE_FIELDS(timerText, touchArea, timerRing)
};
