/*
 * Answers price, purchase and review requests from device settings and the player's own replies. A
 * request returns before it has a result: Later runs the work, a presenter asks the player, and
 * the reply is recorded before the caller's callback hears of it. Without a presenter the request
 * ends at once with its failure value.
 */
#include "platform/local/LocalStore.h"

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/machine/services/StandInPresenter.h"
#include "engine/machine/services/Store.h"

#include <nlohmann/json.hpp>

std::optional<std::string> LocalStore::PriceText(const std::string& productId) const {
    const std::string price = here.device.Setting("price." + productId);
    return price.empty() ? std::nullopt : std::optional(price);
}

void LocalStore::Purchase(const std::string& productId, Callback<PurchaseResult> onResult) {
    Later([=, this] {
        // The price is read when this runs, not when Purchase was called. productId is the
        // closure's own copy, since the caller's string may be gone by then.
        const std::optional<std::string> price = PriceText(productId);
        const Ref<StandInPresenter> presenter = Presenter();
        if (!price || !presenter) {
            Log::Warning("the store cannot sell \"{}\"", productId);
            return onResult(PurchaseResult::Failed);
        }
        const auto onAnswer = [=, this](bool confirmed) {
            if (confirmed)
                Record({{"sold", productId}, {"price", *price}});
            onResult(confirmed ? PurchaseResult::Succeeded : PurchaseResult::Cancelled);
        };
        presenter->ConfirmPurchase(productId, *price, {Life(), onAnswer});
    });
}

void LocalReview::RequestReview(Callback<std::optional<std::string>> onTicket) {
    Later([=, this] { onTicket(IsFailing() ? std::nullopt : std::optional<std::string>("local")); });
}

void LocalReview::LaunchReview(const std::string& /*ticket*/, Callback<bool> onEnded) {
    Later([=, this] {
        const Ref<StandInPresenter> presenter = Presenter();
        if (!presenter)
            return onEnded(false);
        const auto onAnswer = [=, this](int stars) {
            // Zero stars record nothing, yet the review still counts as ended.
            if (stars > 0)
                Record({{"stars", stars}});
            onEnded(true);
        };
        presenter->AskForRating({Life(), onAnswer});
    });
}
