/*
 * Runs the life of a placeholder advert: a delayed load, a showing by the presenter, and a close
 * that the presenter reports back. Both units share `onScreen`, so at most one advert is up at a
 * time.
 */
#include "platform/local/LocalAdverts.h"

#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/machine/services/OutsideServices.h"
#include "engine/machine/services/StandInPresenter.h"

void LocalAdverts::MoveBanner(BannerPosition position) {
    bannerPosition = position;
    PlaceBanner();
}

void LocalAdverts::SetBannerShown(bool shown) {
    bannerShown = shown;
    PlaceBanner();
}

// An empty position is passed on while the banner is hidden, not yet created or failing.
void LocalAdverts::PlaceBanner() const {
    if (const Ref<StandInPresenter> presenter = Services().presenter)
        presenter->PlaceBanner(bannerShown && !IsFailing() ? bannerPosition : std::nullopt);
}

void LocalAdverts::Unit::Load(const std::string& /*unitId*/) {
    if (loading || adverts.onScreen == this)
        return;
    loading = true;
    adverts.Later([this] {
        loading = false;
        // An advert loaded earlier may have gone on screen while this load was pending; the load
        // then ends without an event.
        if (adverts.onScreen == this)
            return;
        loaded = !adverts.IsFailing();
        OnEvent.Emit(loaded ? AdvertEvent::Loaded : AdvertEvent::LoadFailed);
    });
}

void LocalAdverts::Unit::Show() {
    const Ref<StandInPresenter> presenter = IsReady() ? adverts.Presenter() : nullptr;
    // A showing uses up the load even when it fails, so `Load` is needed before the next.
    loaded = false;
    if (!presenter)
        return adverts.Later([this] { OnEvent.Emit(AdvertEvent::DisplayFailed); });

    adverts.onScreen = this;
    presenter->ShowAdvert(pays, {adverts.Life(), [this](bool watched) { Close(watched); }});
    adverts.Later([this] { OnEvent.Emit(AdvertEvent::Displayed); });
}

void LocalAdverts::Unit::Close(bool watched) {
    if (pays && watched)
        OnEvent.Emit(AdvertEvent::RewardReceived);
    // Cleared before Hidden is emitted, because a handler that loads the next advert at once would
    // otherwise be turned away by `Load`.
    adverts.onScreen = nullptr;
    OnEvent.Emit(AdvertEvent::Hidden);
}
