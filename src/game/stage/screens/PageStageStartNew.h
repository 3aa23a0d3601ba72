#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

#include <deque>

class Text;
namespace Kestovan {
struct ConversationData;
}

/// The prologue: Pip comes home to the bare island, talks with Gran, and flies off to the first stage. It is a queue
/// of steps that taps advance; a step that animates blocks them until it is done.
class PageStageStartNew : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/PageStageStartNew"};
    /// Its two conversations.
    static constexpr int flow1 = 999000;
    static constexpr int flow2 = 999001;
    /// Above the island's bars, which it draws over.
    static constexpr int PrologueOrder = 5000;

    void OnShowBefore() override;
    void CustomSortingOrder() override;

    void NextQueue();
    void OnClickSkip() { GoStage(); }

private:
    using Step = void (PageStageStartNew::*)();

    void OnCreate() override;
    void LoadConversation(int idx);
    void QueueStep(Step step, int times = 1);
    /// Blocks taps while `node` moves to `target`, and then runs `arrived`.
    void Travel(const Ref<Node>& node, const Ref<Node>& target, float seconds, Ease ease, const Callback<>& arrived);
    void ShowDialog(bool isLeft, const std::string& str) const;
    void HideConversation() const;

    void InitFlow1();
    void NextConversation();
    void MoveIsland();
    void FadeInOut();
    void InitFlow2();
    void ShowAirplane();
    void GoAbroad();
    void GoStage();

    std::deque<Step> actionQueue;
    Reactive<bool> queueBlock;
    std::deque<const Kestovan::ConversationData*> conversationQuque;

    /// Plays the night that passes.
    Ref<Animator> anim;
    Ref<Node> island;
    Ref<Node> islandTargetPos;
    /// Pip at sea, and ashore.
    Ref<Node> player;
    Ref<Node> islandPlayer;
    /// Gran on the island, and the two portraits of the right speaker.
    Ref<Node> islandOwnerObj;
    Ref<Node> islandOwnerImg;
    Ref<Node> captainImg;
    Ref<Node> airplane;
    Ref<Node> passengers;
    Ref<Node> airplaneTargetPos;
    Ref<Node> abroadTargetPos;
    Ref<Button> SkipBtn;
    Ref<Node> leftObj;
    Ref<Text> leftText;
    Ref<Button> leftBtn;
    Ref<Node> rightObj;
    Ref<Text> rightText;
    Ref<Button> rightBtn;
    TEMPLATE_FIELDS(anim, island, islandTargetPos, player, islandPlayer, islandOwnerObj, islandOwnerImg, captainImg,
                    airplane, passengers, airplaneTargetPos, abroadTargetPos, SkipBtn, leftObj, leftText, leftBtn,
                    rightObj, rightText, rightBtn)
};
