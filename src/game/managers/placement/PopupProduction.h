#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

#include <queue>

/// Plays a few short messages over a facility, one after another, while the game goes on under it.
class PopupProduction : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupProduction"};

    /// One message.
    struct Sequence {
        Sprite icon;
        std::string value;
        std::string color_key = "Image_V_Message_Blue";
        /// The decoration behind its icon turns.
        bool rotation = false;
    };

    /// Replaces what is playing. Without a place the messages stand in the middle of the screen.
    void Init(std::queue<Sequence> seqList, Ref<Node> worldPos);
    void ShowProduction();
    /// The next message, or the end.
    void Play();
    /// Puts the message over its facility.
    void MoveScreen() const;

    void Hide() override;
    void OnShowBefore() override;
    void OnHideAfter() override;

private:
    void OnCreate() override;
    /// The camera is still on its way when the first message shows, and the player may drag it afterwards.
    void LateUpdate() override { MoveScreen(); }

    std::queue<Sequence> direction;
    Ref<Canvas> canvas;
    Ref<Node> followTrans;
    Lifetime disposable;

    Ref<Text> value;
    Ref<Image> icon;
    Ref<Animator> productionAni;
    Ref<Node> valueMessage;
    Ref<Image> valueMessageImg;
    Ref<TweenAnimation> rotationAni;
    TEMPLATE_FIELDS(value, icon, productionAni, valueMessage, valueMessageImg, rotationAni)
};
