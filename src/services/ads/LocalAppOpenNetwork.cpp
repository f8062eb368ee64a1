/*
 * Simulates app-open ads. Load queues a request and the next Update answers it through the
 * completion, with an ad or with null and an error text. A shown ad reports to the handlers set on
 * the ad object itself, so its owner should set them before calling Show. One ad can be on screen
 * at a time.
 */
#include "services/ads/LocalAppOpenNetwork.h"

#include "engine/core/Time.h"

void AppOpenAd::Show() {
    // shared_from_this requires that a shared_ptr already owns the ad, as it does for those
    // created in Update.
    LocalAppOpenNetwork::Instance()->Present(shared_from_this());
}

void LocalAppOpenNetwork::Load(const std::string& unitId, int orientation, Loaded completion) {
    (void)orientation;
    requestedUnits.push_back(unitId);
    pending.push_back({unitId, std::move(completion)});
}

void LocalAppOpenNetwork::Present(std::shared_ptr<AppOpenAd> ad) {
    if (showing) {
        if (ad->OnAdFullScreenContentFailed)
            ad->OnAdFullScreenContentFailed("Another app open ad is on screen");
        return;
    }
    // Held while on screen, so its owner may let go of it in its own handlers.
    showing = ad;
    shownSeconds = 0.0f;
    if (ad->OnAdFullScreenContentOpened)
        ad->OnAdFullScreenContentOpened();
    if (ad->OnAdImpressionRecorded)
        ad->OnAdImpressionRecorded();
    if (ad->OnAdPaid)
        ad->OnAdPaid("USD", 0.001);
    presentationChanged.Emit();
}

void LocalAppOpenNetwork::Close() {
    if (!showing)
        return;
    // The local pointer keeps the ad alive through its closed handler, and showing is emptied
    // first so that the handler can show another ad.
    std::shared_ptr<AppOpenAd> ad = std::move(showing);
    showing.reset();
    presentationChanged.Emit();
    if (ad->OnAdFullScreenContentClosed)
        ad->OnAdFullScreenContentClosed();
}

void LocalAppOpenNetwork::Update() {
    std::vector<Pending> now;
    // The queue is taken out before the loop because a completion may call Load again; pushing
    // into the vector being iterated could invalidate the iteration. Such a request waits for the
    // next Update.
    now.swap(pending);
    for (auto& p : now) {
        if (failingUnits.count(p.unitId)) {
            p.completion(nullptr, "No fill for " + p.unitId);
        } else {
            auto ad = std::make_shared<AppOpenAd>();
            ad->unitId = p.unitId;
            p.completion(ad, "");
        }
    }
    if (showing && views <= 0) {
        shownSeconds += Time::unscaledDeltaTime;
        if (shownSeconds >= headlessSeconds)
            Close();
    }
}
