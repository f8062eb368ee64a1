#include "AnalyticsFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/prefs/DurableQueue.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/HeldPort.h"
#include "support/LoopbackServer.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// A collector that keeps every record it accepts, dropping a repeated id as a real one would, and
// answers 500 to its first `failFirst` requests.
struct Collector {
    // Passing a port brings a collector up at an address that an outbox has already been trying.
    explicit Collector(int failFirst = 0, int port = 0)
        : failuresLeft(failFirst), server([this](httplib::Server& s) { s.Post("/collect", Handle()); }, port) {}
    size_t Count() {
        std::lock_guard lock(mutex);
        return names.size();
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        return names;
    }
    int Repeats() {
        std::lock_guard lock(mutex);
        return repeats;
    }
    std::mutex mutex;
    // Declared before server, so it is set before the first request can reach the handler.
    int failuresLeft;
    int requests = 0;
    int repeats = 0;
    std::set<std::string> ids;
    std::vector<std::string> names;
    LoopbackServer server; // last: it stops before the state its handler uses goes

private:
    httplib::Server::Handler Handle() {
        return [this](const httplib::Request& req, httplib::Response& res) {
            // Held for the whole request, so a polling test sees a batch entirely or not at all.
            std::lock_guard lock(mutex);
            requests++;
            // A refused request returns before its body is read. Its ids stay unknown, so the
            // retry is not counted as a repeat.
            if (failuresLeft > 0) {
                failuresLeft--;
                res.status = 500;
                return;
            }
            auto body = nlohmann::json::parse(req.body);
            for (auto& record : body.at("batch")) {
                std::string id = record.at("id");
                // insert reports false in second for an id already present. The names therefore
                // keep the order of first arrival.
                if (ids.insert(id).second)
                    names.push_back(record.at("name"));
                else
                    repeats++;
            }
            res.status = 200;
        };
    }
};

// What the game's main loop does every frame: the sender's reports are taken in on the main thread.
bool Served() {
    MainThreadDispatcher::Drain();
    return true;
}

std::vector<std::string> Numbered(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back("event_" + std::to_string(i));
    return out;
}

// No id is given here; the ids the collector checks are added by the outbox. Names match Numbered,
// so the two can be compared directly.
void AddEvents(EventOutbox& outbox, int n) {
    for (int i = 0; i < n; i++)
        outbox.Add({{"kind", "event"}, {"name", "event_" + std::to_string(i)}, {"params", nlohmann::json::array()}});
}

class OutboxFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sinkhole-outbox-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        db = (dir / "prefs.db").string();
        // The outbox lives in the saved state's own file, as in the game.
        PlayerPrefs::Open(db);
    }
    void TearDown() override {
        EventOutbox::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    OutboxSettings Fast(const std::string& url) {
        OutboxSettings s;
        s.collectorUrl = url;
        s.batchSize = 7;
        s.firstRetrySeconds = 0.05;
        s.maxRetrySeconds = 0.2;
        s.timeoutSeconds = 2.0;
        return s;
    }
    std::filesystem::path dir;
    std::string db;
    Harness h;
};
} // namespace

TEST_F(OutboxFiles, BatchesArriveInOrderExactlyOnce) {
    Collector collector;
    EventOutbox outbox(Fast(collector.server.Url("/collect")));
    AddEvents(outbox, 30);
    outbox.StartSending();
    ASSERT_TRUE(WaitFor([&] { return Served() && collector.Count() >= 30; }));
    ASSERT_TRUE(outbox.WaitUntilEmpty(20.0));
    EXPECT_EQ(collector.Names(), Numbered(30));
    EXPECT_EQ(collector.Repeats(), 0);
    EXPECT_GE(outbox.DeliveredBatches(), 5) << "30 records in batches of 7";
}

TEST_F(OutboxFiles, AFailingCollectorIsRetriedAndEveryRecordArrivesOnce) {
    Collector collector(2);
    EventOutbox outbox(Fast(collector.server.Url("/collect")));
    AddEvents(outbox, 5);
    outbox.StartSending();
    ASSERT_TRUE(WaitFor([&] { return Served() && collector.Count() >= 5; }));
    EXPECT_EQ(collector.Names(), Numbered(5));
    EXPECT_EQ(outbox.FailedAttempts(), 2);
    h.Step(1);
    MainThreadDispatcher::Drain();
    EXPECT_EQ(h.log.Count("Analytics batch of 5 not delivered to " + HttpClient::Origin(collector.server.Url("/")) +
                          ": status 500; retrying later"),
              2);
}

TEST_F(OutboxFiles, RecordsWaitWhileTheCollectorIsDownAndGoWhenItComesBack) {
    HeldPort down;
    ASSERT_GT(down.port, 0);
    int port = down.port;
    std::string url = "http://127.0.0.1:" + std::to_string(port) + "/collect";
    EventOutbox outbox(Fast(url));
    AddEvents(outbox, 4);
    outbox.StartSending();
    ASSERT_TRUE(WaitFor([&] { return Served() && outbox.FailedAttempts() >= 3; }));
    EXPECT_EQ(outbox.Pending(), 4u) << "nothing is lost while nobody answers";
    Collector collector(0, port);
    ASSERT_GT(collector.server.port, 0);
    ASSERT_TRUE(WaitFor([&] { return Served() && collector.Count() >= 4; }));
    EXPECT_EQ(collector.Names(), Numbered(4));
    EXPECT_TRUE(outbox.WaitUntilEmpty(20.0));
}

TEST_F(OutboxFiles, RecordsQueuedBeforeAKillArriveAfterTheRestart) {
    PlayerPrefs::Close(); // the killed game is the one that holds the file
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game: its analytics facade reports three events, which wait for a collector that the
        // game never gets to reach.
        {
            OutboxSettings s;
            s.collectorUrl = "http://127.0.0.1:9/collect";
            PlayerPrefs::Open(db);
            EventOutbox::Open(s);
            UserLogServer::Reset();
            UserLogServer::LogServer().InitComplete(true);
            for (int i = 0; i < 3; i++)
                UserLogServer::LogServer().LogEvent("event_" + std::to_string(i));
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1)
                _exit(3);
            pause();
        }
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);

    Collector collector;
    PlayerPrefs::Open(db);
    EventOutbox restarted(Fast(collector.server.Url("/collect")));
    EXPECT_EQ(restarted.Pending(), 3u);
    restarted.StartSending();
    ASSERT_TRUE(WaitFor([&] { return Served() && collector.Count() >= 3; }));
    EXPECT_EQ(collector.Names(), Numbered(3));
}

TEST_F(OutboxFiles, AFullOutboxDropsTheOldestWithAnErrorLine) {
    OutboxSettings s;
    s.capacity = 10;
    EventOutbox outbox(s);
    AddEvents(outbox, 15);
    EXPECT_EQ(outbox.Pending(), 10u);
    auto waiting = outbox.Waiting(100);
    ASSERT_EQ(waiting.size(), 10u);
    EXPECT_EQ(waiting.front()["name"], "event_5");
    EXPECT_EQ(waiting.back()["name"], "event_14");
    EXPECT_EQ(h.log.Count("Analytics outbox full (10 records): dropped the oldest 1"), 5);
}

TEST_F(OutboxFiles, WithoutACollectorRecordsBecomeJsonLinesBesideTheSavedState) {
    EventOutbox outbox(OutboxSettings{});
    AddEvents(outbox, 2);
    outbox.StartSending();
    ASSERT_TRUE(outbox.WaitUntilEmpty(20.0));
    outbox.StopSending();
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> names;
    std::set<std::string> ids;
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        names.push_back(record["name"]);
        ids.insert(record["id"].get<std::string>());
    }
    EXPECT_EQ(names, Numbered(2));
    EXPECT_EQ(ids.size(), 2u) << "every record has an id of its own";
}

// Payloads a damaged or edited file holds in the outbox's table: each line of the file is still one
// record, and what is no record is left out with one line (found by the outbox fuzzer: payloads were
// written as they stood, so an empty one or one holding a line break broke the file into non-records).
TEST_F(OutboxFiles, PayloadsThatAreNoRecordsAreLeftOutOfTheLinesFile) {
    {
        DurableQueue queue(PlayerPrefs::Current(), EventOutbox::TABLE, 100);
        for (const char* payload : {R"({"name":"kept"})", "", "not json", "{\"name\":\"a\"}\n{\"name\":\"b\"}", "[1,2]",
                                    R"({"name":"line\nbreak"})"})
            queue.Push(payload);
    }
    EventOutbox outbox(OutboxSettings{});
    outbox.StartSending();
    ASSERT_TRUE(outbox.WaitUntilEmpty(20.0));
    outbox.StopSending();
    MainThreadDispatcher::Drain();
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(record.is_object()) << line;
        names.push_back(record["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "line\nbreak"}));
    EXPECT_TRUE(h.log.ContainsSubstring("4 queued record(s) are not JSON objects and are left out"));
    // A single one is told as well.
    {
        DurableQueue queue(PlayerPrefs::Current(), EventOutbox::TABLE, 100);
        queue.Push("{");
    }
    outbox.StartSending();
    ASSERT_TRUE(outbox.WaitUntilEmpty(20.0));
    outbox.StopSending();
    MainThreadDispatcher::Drain();
    EXPECT_TRUE(h.log.ContainsSubstring("1 queued record(s) are not JSON objects and are left out"));
}

// A kill between writing a batch to the file and letting it go from the queue, or in the middle of the
// write: at the next start the file keeps each record once and no cut line.
TEST_F(OutboxFiles, TheBatchWrittenJustBeforeAKillIsNotWrittenAgain) {
    std::filesystem::path lines = dir / "analytics.jsonl";
    {
        EventOutbox outbox(OutboxSettings{});
        AddEvents(outbox, 3);
        auto waiting = outbox.Waiting(3);
        ASSERT_EQ(waiting.size(), 3u);
        // What the killed sender left: an earlier record, the first two of the batch out, a cut third.
        std::ofstream out(lines, std::ios::binary);
        out << nlohmann::json{{"id", "earlier"}, {"name", "before"}}.dump() << '\n'
            << waiting[0].dump() << '\n'
            << waiting[1].dump() << '\n'
            << waiting[2].dump().substr(0, 20);
    }
    EventOutbox outbox(OutboxSettings{});
    outbox.StartSending();
    ASSERT_TRUE(outbox.WaitUntilEmpty(20.0));
    outbox.StopSending();
    std::ifstream in(lines);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(record.is_discarded()) << line;
        names.push_back(record["name"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"before", "event_0", "event_1", "event_2"}));
    EXPECT_TRUE(h.log.ContainsSubstring("2 analytics records were already in"));
}
