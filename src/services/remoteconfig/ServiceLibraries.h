#pragma once

#include <atomic>
#include <memory>
#include <optional>

enum class DependencyStatus { Available, UnavailableOther };

// The check that the service libraries the game talks through can be used: the HTTP client starts
// and the outbox keeps records. It runs on a worker thread; poll IsCompleted.
class DependencyCheck {
public:
    bool IsCompleted() const { return done->load(); }
    bool IsFaulted() const { return false; }
    DependencyStatus Result() const { return *result; }

    static DependencyCheck CheckAndFixDependenciesAsync();
    // Tests and the development panel can force the outcome.
    static inline std::optional<DependencyStatus> forced;

private:
    std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<DependencyStatus> result = std::make_shared<DependencyStatus>(DependencyStatus::UnavailableOther);
};
