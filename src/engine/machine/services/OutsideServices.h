#pragma once

// What the game asks of the world outside the machine, one narrow interface for each service. Every answer arrives on
// the main thread and on a later frame, never inside the call. An answer may outlive whoever asked, so hand over
// callbacks with an owner: `{this, [this] { … }}`. docs/services.md describes the stand-ins that do these jobs locally.

#include "engine/base/Ref.h"

class AdvertService;
class AnalyticsService;
class AttributionService;
class CloudApp;
class CloudAuth;
class CloudDocuments;
class NotificationService;
class PerformanceTuner;
class PhoneAccounts;
class RemoteConfig;
class ReviewService;
class SocialNetwork;
class StandInPresenter;
class StoreService;
class WebAccounts;

struct OutsideServices {
    AdvertService& adverts;
    StoreService& store;
    ReviewService& review;
    AnalyticsService& analytics;
    AttributionService& attribution;
    PerformanceTuner& tuner;
    NotificationService& notifications;
    CloudApp& cloud;
    RemoteConfig& remoteConfig;
    CloudAuth& auth;
    CloudDocuments& documents;
    WebAccounts& webAccounts;
    SocialNetwork& social;
    /// Only on a machine that has accounts of its own.
    Maybe<PhoneAccounts> phoneAccounts;

    /// Set by the game, for services that have no screens of their own.
    Ref<StandInPresenter> presenter;
};

/// Those of the running engine's machine.
OutsideServices& Services();
