#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"

/// One mission on the event's track.
class EventMissionDot : public Component {
public:
    std::vector<Ref<Image>> inks;
    /// Leads to the next dot.
    Ref<Node> connector;
    /// Where the marker stands during this mission, and after it when it is the last.
    Ref<Node> currentAnchor;
    Ref<Node> endAnchor;
    /// The mission before this one pays a Lumpet; it is the next that does.
    Ref<Node> lumpetMark;
    Ref<Node> nextLumpetMark;
    TEMPLATE_FIELDS(inks, connector, currentAnchor, endAnchor, lumpetMark, nextLumpetMark)
};

/// The top row of the quest panel on an event stage: the track of missions, the way to the next one, and its claim.
class EventMissionBar : public Component {
public:
    void Init();
    void SetEventPassBtn() const;

private:
    void OnCreate() override;
    void DrawEventQuestLv(int level);
    void DrawDots(int level) const;
    void DrawEventQuestValue(const BigInt& value);
    void OpenEventQuestClearPopup() const;

    std::vector<Ref<EventMissionDot>> dots;
    /// The player has been told that the current mission is reached.
    bool appearEventReward = false;
    Lifetime eventDisposables;

    Ref<Slider> eventProgress;
    Ref<Text> eventProgressText;
    Ref<Node> eventProgressDotTrans;
    Prototype<EventMissionDot> eventProgressDot;
    Ref<Node> eventRewardBtnRoot;
    Ref<Button> getEventRewardBtn;
    Ref<Text> getEventRewardBtnText;
    Ref<Image> eventQuestRewardIcon;
    Ref<Node> eventQuestRewardCard;
    Ref<Node> eventCurQuestPos;
    Ref<Node> eventNormalPass;
    Ref<Node> eventPremiumPass;
    Ref<Node> eventArrow;
    TEMPLATE_FIELDS(eventProgress, eventProgressText, eventProgressDotTrans, eventProgressDot, eventRewardBtnRoot,
                    getEventRewardBtn, getEventRewardBtnText, eventQuestRewardIcon, eventQuestRewardCard,
                    eventCurQuestPos, eventNormalPass, eventPremiumPass, eventArrow)
};
