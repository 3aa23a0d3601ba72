#pragma once

#include "engine/base/Callback.h"
#include "engine/machine/services/Adverts.h"

#include <optional>
#include <string>

/// Draws the screens that a real service would bring along, for its local stand-in. Each question is answered once,
/// when its screen has gone.
class StandInPresenter {
public:
    /// Answers whether it was watched to its end.
    virtual void ShowAdvert(bool rewarded, Callback<bool> onClosed) = 0;
    /// Nothing hides it.
    virtual void PlaceBanner(std::optional<BannerPosition> position) = 0;
    virtual void ConfirmPurchase(const std::string& productId, const std::string& price, Callback<bool> onAnswer) = 0;
    virtual void ConfirmSignIn(const std::string& account, Callback<bool> onAnswer) = 0;
    /// Answers with the number of stars, or 0.
    virtual void AskForRating(Callback<int> onAnswer) = 0;

protected:
    ~StandInPresenter() = default;
};
