#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/BottomBar.h"
#include "game/ui/hud/BottomComponent.h"

/// The stage's bottom bar, which adds the boost, the rich visitor and the ways out of the stage.
class HUDBottom : public BottomBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDBottom"};

    void OnShowBefore() override;

    /// For a feature that opens while the bar is up.
    void UnlockInven() const;
    void UnlockShop() const;
    /// The event button follows the event's countdown by itself, so these have nothing to do.
    void UnlockEventBtn() {}
    void ChangeMode() {}

    /// Something waits on the island.
    void OnOutgameReddot() const { ShowIslandDot(true); }
    Vec2 GetOutGameBtnPos() const { return OutGameBtn->Position(); }

private:
    void OnCreate() override;
    void Update() override;
    void ShowBoost() const;
    void ShowIslandDot(bool value) const;
    void OnClickBoost() const;
    static void OnClickOutgame();
    void OnClickIngame();
    void OnClickOzrik();

    Ref<BottomComponent> BoostBtn;
    Ref<Animator> BoostAni;
    /// To the island, from a main stage and from an event's.
    Ref<Button> OutGameBtn;
    Ref<Button> OutGameBtn_two;
    Ref<Node> OutGameRedDot;
    Ref<Node> OutGameRedDotEffect;
    /// Stands in for the island button on the first stage.
    Ref<Node> OutGameDisable;
    Ref<Node> InGameBtnRoot;
    Ref<Node> EventBtnRoot;
    Ref<Button> GotoIngameBtn;
    Ref<Node> EventGoToIngameLock;
    /// Calls the rich visitor, who then stays away for `ozrik_cooltime` seconds.
    Ref<Button> Ozrik_btn;
    Ref<Text> Ozrik_textCooltime;
    float ozrik_cooltime = 300;
    TEMPLATE_FIELDS(BoostBtn, BoostAni, OutGameBtn, OutGameBtn_two, OutGameRedDot, OutGameRedDotEffect, OutGameDisable,
                    InGameBtnRoot, EventBtnRoot, GotoIngameBtn, EventGoToIngameLock, Ozrik_btn, Ozrik_textCooltime,
                    ozrik_cooltime)
};
