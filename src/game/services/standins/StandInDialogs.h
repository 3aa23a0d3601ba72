#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/ui/UIBase.h"

/// A screen that is made for one question, and answers it and ends however it is closed.
class StandInDialog : public Kestovan::UIBase {
public:
    void OnHideAfter() override;

private:
    virtual void Answer() = 0;
};

/// The placeholder that runs in place of an advert.
class StandInAdvert : public StandInDialog {
public:
    void Set(bool paysReward, Callback<bool> onClosed);

private:
    void OnCreate() override;
    void Update() override;
    void Answer() override { onAnswer(IsOver()); }
    bool IsOver() const { return elapsed >= Length(); }
    float Length() const { return rewarded ? rewardedSeconds : interstitialSeconds; }
    void Refresh() const;

    Callback<bool> onAnswer;
    bool rewarded = false;
    float elapsed = 0;

    float rewardedSeconds = 0;
    float interstitialSeconds = 0;
    /// One of them is shown.
    std::vector<Ref<Node>> poster;
    Ref<Node> running;
    Ref<Slider> progress;
    Ref<Text> waitText;
    Ref<Button> doneBtn;
    Ref<Text> doneText;
    TEMPLATE_FIELDS(rewardedSeconds, interstitialSeconds, poster, running, progress, waitText, doneBtn, doneText)
};

/// Asks the player to confirm something that has a name and one detail: a product and its price, an account and its id.
class StandInQuestion : public StandInDialog {
public:
    void Set(const std::string& name, const std::string& detail, Callback<bool> onClosed);

private:
    void OnCreate() override;
    void Answer() override { onAnswer(confirmed); }

    Callback<bool> onAnswer;
    bool confirmed = false;

    Ref<Text> nameText;
    Ref<Text> detailText;
    Ref<Button> confirmBtn;
    Ref<Button> cancelBtn;
    TEMPLATE_FIELDS(nameText, detailText, confirmBtn, cancelBtn)
};

/// Asks for one to five stars.
class StandInRating : public StandInDialog {
public:
    void Set(Callback<int> onClosed) { onAnswer = std::move(onClosed); }

private:
    void OnCreate() override;
    void Answer() override { onAnswer(confirmed ? stars : 0); }
    void Choose(int count);

    Callback<int> onAnswer;
    int stars = 0;
    bool confirmed = false;

    std::vector<Ref<Button>> starBtn;
    std::vector<Ref<Node>> litStar;
    Ref<Button> confirmBtn;
    TEMPLATE_FIELDS(starBtn, litStar, confirmBtn)
};
