/*
 * Drives the remote configuration through its real HTTP service against a loopback server whose
 * answer each test chooses. A fixture points the configuration at that server, a fetch runs in the
 * background until WaitIdle returns, and the typed getters then show which values were activated.
 * The tests cover conversion and defaults, answers that must be refused whole, time-outs, and
 * throttling measured on a settable clock. The configuration is static, so the fixture resets it
 * before and after each use.
 */
#include "engine/platform/WallClock.h"
#include "services/remoteconfig/HttpRemoteConfigService.h"
#include "services/remoteconfig/MerrowRemoteConfig.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <vector>

namespace {
// A remote-configuration server whose answer each test sets. A held answer is sent only once the
// test lets go, after the client has given up on it.
struct ConfigServer {
    // The handler captures this and reads the answer when a request arrives, so a test can change
    // the answer between fetches without restarting the server.
    ConfigServer() : server([this](httplib::Server& s) { s.Get("/config", Handle()); }) {}
    // Members are destroyed after this body, so a handler still waiting on a held answer is woken
    // before the server has to stop. Without it the server could wait for a handler that nothing
    // releases.
    ~ConfigServer() { LetGo(); }
    // A held answer waits for LetGo, or `holdSeconds` when that is given.
    void Answer(std::string newBody, int newStatus = 200, bool newHeld = false, double newHoldSeconds = 0.0) {
        // The parts change under one lock, so a request sees a whole answer and not a mix of two.
        // A request already waiting is not woken here; LetGo does that.
        std::lock_guard lock(mutex);
        body = std::move(newBody);
        status = newStatus;
        held = newHeld;
        holdSeconds = newHoldSeconds;
    }
    void LetGo() {
        {
            // The inner block drops the lock before the notification, so the woken handler does
            // not run straight into a mutex that is still taken.
            std::lock_guard lock(mutex);
            held = false;
        }
        released.notify_all();
    }
    int Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    std::mutex mutex;
    std::condition_variable released;
    std::string body = "{}";
    int status = 200;
    bool held = false;
    double holdSeconds = 0.0;
    int requests = 0;
    LoopbackServer server; // last: it stops before the state its handler uses goes

private:
    httplib::Server::Handler Handle() {
        return [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // Counted on arrival, before any waiting, so a request that the client later gives up
            // on is counted too.
            requests++;
            // Waiting releases the mutex, so Answer, LetGo and Requests can run meanwhile. An
            // answer that is not held passes at once, because the condition already holds. With
            // 6.0 seconds and held set, the handler goes on after six seconds even if nobody calls
            // LetGo; with 0.0 it waits for LetGo alone. The status and body are read only after
            // the wait.
            if (holdSeconds > 0.0)
                released.wait_for(lock, std::chrono::duration<double>(holdSeconds), [this] { return !held; });
            else
                released.wait(lock, [this] { return !held; });
            res.status = status;
            res.set_content(body, "application/json");
        };
    }
};

struct RemoteFixture {
    // The members are built before this body, so the server's address is already known when the
    // settings are filled in. The defaults allow five seconds and 1 << 20 = 1048576 bytes.
    explicit RemoteFixture(double timeoutSeconds = 5.0, size_t maxBytes = 1 << 20) {
        MerrowRemoteConfig::Reset();
        MerrowRemoteConfig::Use(std::make_shared<HttpRemoteConfigService>(
            HttpRemoteConfigService::Settings{config.server.Url("/config"), timeoutSeconds, maxBytes}));
    }
    // Runs before the members go, so the server and the harness are still there while the
    // configuration is reset.
    ~RemoteFixture() { MerrowRemoteConfig::Reset(); }
    // A plain fetch may be answered from the cache; with now set, a changed answer is picked up
    // straight after an earlier fetch. The assertion inside returns from this helper only: a fetch
    // that never goes idle marks the test as failed, but the test's remaining lines still run.
    void Fetch(bool now = false) {
        if (now)
            MerrowRemoteConfig::FetchDataNow();
        else
            MerrowRemoteConfig::FetchData();
        ASSERT_TRUE(MerrowRemoteConfig::WaitIdle(30.0));
    }
    ConfigServer config;
    Harness h;
};
} // namespace

TEST(RemoteConfig, BeforeAnActivatedFetchEveryLookUpGivesTheCallersDefault) {
    RemoteFixture f;
    MerrowRemoteConfig::InitRemoteConfigDefaultData();
    ASSERT_TRUE(MerrowRemoteConfig::WaitIdle(10.0));
    EXPECT_EQ(MerrowRemoteConfig::Service().GetValue("config_test_int"), "1") << "the service holds its default";
    // The service's own default of 1 is not what the caller gets: until a fetch has been
    // activated, the 7 passed in wins.
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("config_test_int", 7), 7);
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
    EXPECT_TRUE(MerrowRemoteConfig::GetBoolConfig("isturnonads", true));
    EXPECT_EQ(MerrowRemoteConfig::GetStringConfig("config_test_string", "mine"), "mine");
    EXPECT_TRUE(MerrowRemoteConfig::PlayfabBoolConfig("anything", true));
    EXPECT_EQ(MerrowRemoteConfig::PlayfabIntConfig("anything", 4), 4);
}

TEST(RemoteConfig, FetchedValuesAreActivatedAndRead) {
    RemoteFixture f;
    // Mixes the forms a value may take: numbers and JSON written as text, a bare boolean and a
    // bare number. Text and bare forms must both reach the typed getters.
    f.config.Answer(R"({"cappingtimeinter":"30","isturnonads":false,"ratio":"1.5","count":12,"shape":"{\"w\":2}"})");
    f.Fetch();
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 30);
    EXPECT_FALSE(MerrowRemoteConfig::GetBoolConfig("isturnonads", true));
    // A bare JSON boolean can also be read as text, and comes back as its JSON spelling.
    EXPECT_EQ(MerrowRemoteConfig::GetStringConfig("isturnonads", "?"), "false");
    EXPECT_FLOAT_EQ(MerrowRemoteConfig::GetFloatConfig("ratio", 0.0f), 1.5f);
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("count", 0), 12);
    std::map<std::string, int> shape;
    EXPECT_TRUE(MerrowRemoteConfig::GetJsonConfig("shape", shape));
    EXPECT_EQ(shape, (std::map<std::string, int>{{"w", 2}}));
    EXPECT_TRUE(f.h.log.Contains("Fetching data..."));
    EXPECT_TRUE(f.h.log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(f.h.log.ContainsSubstring("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(f.config.Requests(), 1) << "the second fetch of the chain answers from the cache";
}

TEST(RemoteConfig, ANonNumericTextGivesTheIntegerDefaultButReadsAsText) {
    RemoteFixture f;
    f.config.Answer(R"({"cappingtimeinter":"soon","ratio":"1,5"})");
    f.Fetch();
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
    EXPECT_EQ(MerrowRemoteConfig::GetStringConfig("cappingtimeinter", "xxx"), "soon");
    EXPECT_FLOAT_EQ(MerrowRemoteConfig::GetFloatConfig("ratio", 2.0f), 2.0f) << "the decimal separator is '.'";
    // Filled beforehand, so that the check below can tell a result emptied on failure from one
    // left untouched.
    std::map<std::string, int> shape{{"old", 1}};
    EXPECT_FALSE(MerrowRemoteConfig::GetJsonConfig("cappingtimeinter", shape));
    EXPECT_TRUE(shape.empty());
    EXPECT_TRUE(f.h.log.ContainsSubstring(", key cappingtimeinter, exception: "));
}

// Typed JSON holding a number no int can hold is refused whole with one line, whatever type is asked
// for: cutting 1e308 to an int is undefined (found by the remote-values fuzzer).
TEST(RemoteConfig, TypedJsonWithANumberPastAnIntIsRefused) {
    RemoteFixture f;
    // 3e9 is past the largest 32-bit int, 2147483647, so the whole list is refused, including its
    // good first element. The values of "fine" lie well inside the range, and 2.5 shows that
    // fractions are accepted when doubles are asked for.
    f.config.Answer(R"({"big":"1e308","list":"[1, 3e9]","fine":"[1, 2.5]"})");
    f.Fetch();
    int big = 5;
    EXPECT_FALSE(MerrowRemoteConfig::GetJsonConfig("big", big));
    // A refusal also resets the result: the 5 is gone, just as the list holding 9 ends up empty.
    EXPECT_EQ(big, 0);
    std::vector<int> list{9};
    EXPECT_FALSE(MerrowRemoteConfig::GetJsonConfig("list", list));
    EXPECT_TRUE(list.empty());
    std::vector<double> fine;
    EXPECT_TRUE(MerrowRemoteConfig::GetJsonConfig("fine", fine));
    EXPECT_EQ(fine, (std::vector<double>{1.0, 2.5}));
    // One error for each of the two refused keys; the third read adds none.
    EXPECT_EQ(f.h.log.Errors().size(), 2u);
}

TEST(RemoteConfig, BadAnswersChangeNothingAndLogOneLine) {
    // One bad answer: the body, status and delay the server uses, and a piece of text the single
    // warning must contain.
    struct Case {
        const char* what;
        std::string body;
        int status;
        bool held; // answered only after the client gave up
        const char* reason;
    };
    // The wrapping adds 10 characters to the 4096, so the body has 4106 bytes, well past the 1024
    // the fixture allows below.
    std::string big = R"({"pad":")" + std::string(4096, 'x') + R"("})";
    // Several cases carry a good "99" for cappingtimeinter beside the fault. Reading 20 afterwards
    // shows that an answer is taken as a whole or not at all: one bad value also keeps its good
    // neighbours out.
    for (const Case& c : {Case{"slow", R"({"cappingtimeinter":"99"})", 200, true, "Timeout"},
                          Case{"500", R"({"cappingtimeinter":"99"})", 500, false, "status 500"},
                          Case{"not JSON", "cappingtimeinter=99", 200, false, "the answer is not JSON"},
                          Case{"not an object", "[1,2]", 200, false, "the answer is not a JSON object"},
                          Case{"wrong type", R"({"cappingtimeinter":"99","isturnonads":[false]})", 200, false,
                               "the value of \"isturnonads\" is neither"},
                          Case{"null", R"({"cappingtimeinter":"99","isturnonads":null})", 200, false,
                               "the value of \"isturnonads\" is neither"},
                          Case{"oversized", big, 200, false, "the answer is larger than 1024 bytes"}}) {
        SCOPED_TRACE(c.what);
        // The good first fetch must come back within the timeout even on a busy machine; only the held
        // answer is meant to miss it.
        RemoteFixture f(c.held ? 1.0 : 5.0, 1024);
        f.config.Answer(R"({"cappingtimeinter":"20","isturnonads":"true"})");
        f.Fetch();
        ASSERT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 20);
        // Drops the lines of the good first fetch, so that the counts below belong to the bad
        // answer alone.
        f.h.log.Clear();
        f.config.Answer(c.body, c.status, c.held);
        // The immediate form is needed here, since a plain fetch right after a good one could be
        // answered from the cache and never meet the bad answer.
        f.Fetch(true);
        EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 20) << "the previous values stay";
        EXPECT_TRUE(MerrowRemoteConfig::GetBoolConfig("isturnonads", false));
        // A service that answers badly is worth a warning; the game plays on with the values it has.
        EXPECT_TRUE(f.h.log.Errors().empty());
        auto errors = f.h.log.AtLevel(LogLevel::Warning);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("from http://127.0.0.1:"), std::string::npos);
        EXPECT_EQ(errors[0].find("/config"), std::string::npos) << "only the origin of the address is logged";
        EXPECT_TRUE(f.h.log.Contains("Fetch encountered an error."));
        EXPECT_TRUE(f.h.log.Contains("Fetch failed for unknown reason"));
    }
}

// The configured time-out, not the usual five seconds, decides how long a slow answer is waited for:
// one that takes six seconds is read with twenty allowed, one that takes four is given up with one
// allowed. (Each case leaves its time-out seconds of slack either way; a fault that waits five seconds
// instead fails both.)
TEST(RemoteConfig, ASlowAnswerIsWaitedForExactlyAsLongAsTheConfiguredTimeOut) {
    // The cases tell something only while the default is five seconds. If it were used instead,
    // the six-second answer would be given up and read as 15, and the four-second one would arrive
    // and read as 42, the reverse of what is expected.
    ASSERT_EQ(HttpRemoteConfigService::Settings{}.timeoutSeconds, 5.0);
    struct Case {
        double timeout, answerAfter;
        bool read;
    };
    for (Case c : {Case{20.0, 6.0, true}, Case{1.0, 4.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.timeout << " s allowed, answer after " << c.answerAfter << " s");
        RemoteFixture f(c.timeout);
        // Held with a duration, the answer leaves by itself after answerAfter seconds; nothing
        // calls LetGo before the fixture ends.
        f.config.Answer(R"({"cappingtimeinter":"42"})", 200, true, c.answerAfter);
        f.Fetch();
        EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), c.read ? 42 : 15);
        EXPECT_TRUE(f.h.log.Errors().empty());
        EXPECT_EQ(f.h.log.AtLevel(LogLevel::Warning).size(), c.read ? 0u : 1u) << "a given-up fetch is one warning";
    }
}

TEST(RemoteConfig, AFailedFirstFetchLeavesTheDefaults) {
    RemoteFixture f;
    f.config.Answer("{}", 500);
    f.Fetch();
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
    EXPECT_TRUE(MerrowRemoteConfig::Keys().empty());
}

TEST(RemoteConfig, AKeyRemovedRemotelyFallsBackToTheDefaultAtTheNextActivation) {
    RemoteFixture f;
    f.config.Answer(R"({"cappingtimeinter":"30","extra":"1"})");
    f.Fetch();
    EXPECT_EQ(MerrowRemoteConfig::Keys(), (std::set<std::string>{"cappingtimeinter", "extra"}));
    // An activation replaces the whole set of values instead of merging into it, so the key
    // missing from this answer is gone afterwards and its reader gets 15 again.
    f.config.Answer(R"({"extra":"2"})");
    f.Fetch(true);
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("cappingtimeinter", 15), 15);
    EXPECT_EQ(MerrowRemoteConfig::GetIntConfig("extra", 0), 2);
    EXPECT_TRUE(f.h.log.Contains("Fetching data Now..."));
}

TEST(RemoteConfig, AThrottledFetchIsLoggedWithItsEndAndChangesNothing) {
    RemoteFixture f;
    f.config.Answer("{}", 429);
    f.Fetch();
    // The end depends on the running clock, so only its first two characters are matched.
    EXPECT_TRUE(f.h.log.ContainsSubstring("Fetch throttled until 20"));
    EXPECT_TRUE(MerrowRemoteConfig::Keys().empty());
    // Only the difference counts: even an immediate fetch must not reach the server while the
    // throttle lasts.
    int before = f.config.Requests();
    f.Fetch(true);
    EXPECT_EQ(f.config.Requests(), before) << "no request while throttled";
}

TEST(RemoteConfig, NumbersParseWithTheInvariantRules) {
    // Spaces around the number and a leading sign are accepted. A fraction, an empty text or a
    // number past 32 bits, such as 99999999999, gives no value rather than a cut one.
    EXPECT_EQ(MerrowRemoteConfig::ParseInt(" 42 "), 42);
    EXPECT_EQ(MerrowRemoteConfig::ParseInt("+7"), 7);
    EXPECT_EQ(MerrowRemoteConfig::ParseInt("-3"), -3);
    EXPECT_EQ(MerrowRemoteConfig::ParseInt("3.5"), std::nullopt);
    EXPECT_EQ(MerrowRemoteConfig::ParseInt("99999999999"), std::nullopt);
    EXPECT_EQ(MerrowRemoteConfig::ParseInt(""), std::nullopt);
    EXPECT_EQ(MerrowRemoteConfig::ParseFloat("1.5"), 1.5f);
    EXPECT_EQ(MerrowRemoteConfig::ParseFloat("1,5"), std::nullopt);
    // Words for not-a-number and infinity are refused, and so is 1e39, which is past the largest
    // float, about 3.4e38.
    for (const char* notANumber : {"nan", "-nan", "inf", "-Infinity", "1e39"})
        EXPECT_EQ(MerrowRemoteConfig::ParseFloat(notANumber), std::nullopt) << notANumber;
    EXPECT_TRUE(IRemoteConfigService::BooleanValue("TRUE"));
    EXPECT_TRUE(IRemoteConfigService::BooleanValue("1"));
    EXPECT_FALSE(IRemoteConfigService::BooleanValue("0"));
    // A text that is no known boolean word counts as false; it is not reported as missing.
    EXPECT_FALSE(IRemoteConfigService::BooleanValue("nope"));
}

TEST(RemoteConfig, TheThrottleEndsOnTheWallClock) {
    RemoteFixture f;
    // Set before the 429 arrives, so that the end of the throttle is worked out from this time and
    // the test need not really wait.
    WallClock::Set(std::chrono::system_clock::from_time_t(1767225600)); // 2026-01-01 00:00 UTC
    f.config.Answer("{}", 429);
    f.Fetch();
    int before = f.config.Requests();
    WallClock::Advance(std::chrono::seconds(59));
    f.Fetch(true);
    EXPECT_EQ(f.config.Requests(), before) << "still throttled a second before its end";
    // 59 + 2 = 61 seconds since the refusal, one second past the end of the throttle.
    WallClock::Advance(std::chrono::seconds(2));
    f.config.Answer(R"({"isturnonads":"false"})");
    f.Fetch(true);
    EXPECT_EQ(f.config.Requests(), before + 1) << "the throttle is over once the clock has passed its end";
    // Takes the set time away again, so that it does not carry over into later tests.
    WallClock::Set(std::nullopt);
}
