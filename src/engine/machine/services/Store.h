#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <string>

enum class PurchaseResult { Succeeded, Cancelled, Failed };

/// Sells products by their ids.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// As the player should read it; nothing for a product that the store does not know.
    virtual std::optional<std::string> PriceText(const std::string& productId) const = 0;
    /// Ends in exactly one result.
    virtual void Purchase(const std::string& productId, Callback<PurchaseResult> onResult) = 0;
};

/// Lets the player rate the game without leaving it.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    /// Answers with a ticket that is good for one review, or with nothing.
    virtual void RequestReview(Callback<std::optional<std::string>> onTicket) = 0;
    /// False is an error; whether the player gave a rating is never told.
    virtual void LaunchReview(const std::string& ticket, Callback<bool> onEnded) = 0;
};
