#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/machine/services/StandInPresenter.h"

#include <vector>

class Node;
class StandInDialog;

/// Lends the game's look to the services' local stand-ins. These screens belong to the machine rather than to a mode,
/// so they lie above the curtain and are kept out of the screen system, which a scene change empties.
class StandInScreens final : public StandInPresenter, public Mortal {
public:
    void ShowAdvert(bool rewarded, Callback<bool> onClosed) override;
    void PlaceBanner(std::optional<BannerPosition> position) override;
    void ConfirmPurchase(const std::string& productId, const std::string& price, Callback<bool> onAnswer) override;
    void ConfirmSignIn(const std::string& account, Callback<bool> onAnswer) override;
    void AskForRating(Callback<int> onAnswer) override;

    /// False when no dialog is open.
    bool CloseTopmost();

private:
    template <class T>
    Ref<T> Open(std::string_view key);

    std::vector<Ref<StandInDialog>> dialogs;
    Ref<Node> banner;
};
