#pragma once

#include "engine/core/Signal.h"
#include "services/startup/Singleton.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

// One loaded app-open ad of the local network, with the events of its full-screen show.
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    std::string unitId;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const std::string&, double)> OnAdPaid;
    void Show();
};

// The app-open ad service of this game: loads answer on the next frame (a unit fills unless it is
// listed in `failingUnits`); a shown ad is drawn by an attached view, or, without one, closes itself
// after `headlessSeconds` of real time.
class LocalAppOpenNetwork : public Singleton<LocalAppOpenNetwork> {
public:
    using Loaded = std::function<void(std::shared_ptr<AppOpenAd>, const std::string& error)>;

    std::set<std::string> failingUnits;
    float headlessSeconds = 0.5f;
    std::vector<std::string> requestedUnits;

    void Load(const std::string& unitId, int orientation, Loaded completion);
    // The ad on screen, for a view; Close is the player's tap.
    const AppOpenAd* Current() const { return showing.get(); }
    void Close();
    void AttachView() { views++; }
    void DetachView() { views--; }
    bool HasView() const { return views > 0; }
    Signal<> presentationChanged;

    void Update() override;

private:
    friend class AppOpenAd;
    void Present(std::shared_ptr<AppOpenAd> ad);

    struct Pending {
        std::string unitId;
        Loaded completion;
    };
    std::vector<Pending> pending;
    std::shared_ptr<AppOpenAd> showing;
    float shownSeconds = 0.0f;
    int views = 0;
};
