/*
 * Checks that a signal calls its handlers in connect order and that a Connection object owns the
 * link: ending, reassigning or destroying it stops the handler. Later tests change the connections
 * while an emit is running, or let a handler throw, and check which of the others still run.
 * Handlers write to local counters and lists captured by reference.
 */
#include "engine/core/Signal.h"

#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

TEST(Signal, HandlersRunInConnectOrderWithTheArguments) {
    Signal<int, std::string> signal;
    std::vector<std::string> calls;
    // The returned Connection has to be kept in a variable; a discarded one would end the link at
    // once.
    Connection a = signal.Connect([&](int n, std::string s) { calls.push_back(fmt::format("a{}{}", n, s)); });
    Connection b = signal.Connect([&](int n, std::string s) { calls.push_back(fmt::format("b{}{}", n, s)); });
    signal.Emit(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Signal, AConnectionThatGoesOutOfScopeStopsHearing) {
    Signal<> signal;
    int heard = 0;
    {
        Connection c = signal.Connect([&] { heard++; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(signal.ConnectionCount(), 0);
}

TEST(Signal, MovedConnectionKeepsHearingAndReassignmentDropsTheOldOne) {
    Signal<> signal;
    int first = 0, second = 0;
    Connection kept;
    {
        Connection c = signal.Connect([&] { first++; });
        // The moved-from c is destroyed at the brace and must not take the link with it.
        kept = std::move(c);
    }
    signal.Emit();
    // Assigning over a live connection ends it first, so the second emit reaches only the new
    // handler and both counters stand at 1.
    kept = signal.Connect([&] { second++; });
    signal.Emit();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(kept.IsConnected());
    kept.Disconnect();
    EXPECT_FALSE(kept.IsConnected());
}

TEST(Signal, ConnectionOutlivingItsSignalIsHarmless) {
    Connection c;
    {
        Signal<> signal;
        c = signal.Connect([] {});
        EXPECT_TRUE(c.IsConnected());
    }
    EXPECT_FALSE(c.IsConnected());
    c.Disconnect(); // nothing left to end
}

// Handlers that change the connections while an emit runs.
TEST(Signal, DisconnectDuringEmitSkipsTheLaterHandlerAndConnectWaitsForTheNextEmit) {
    Signal<> signal;
    std::vector<std::string> calls;
    // An optional, so that the first handler can destroy the connection in the middle of an emit.
    std::optional<Connection> victim;
    Connection late;
    Connection first = signal.Connect([&] {
        calls.push_back("first");
        victim.reset();
        // Without this check the second emit would assign a new connection to late, dropping the
        // waiting handler before its turn, and "late" would never be recorded.
        if (!late.IsConnected())
            late = signal.Connect([&] { calls.push_back("late"); });
    });
    victim = signal.Connect([&] { calls.push_back("victim"); });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Signal, AHandlerMayEndItsOwnConnection) {
    Signal<> signal;
    int heard = 0;
    // Declared before the Connect call, because the handler refers to it by reference and uses it
    // once the emit runs.
    Connection self;
    self = signal.Connect([&] {
        heard++;
        self.Disconnect();
    });
    signal.Emit();
    signal.Emit();
    EXPECT_EQ(heard, 1);
}

TEST(Signal, AThrowingHandlerIsReportedAndTheOthersStillRun) {
    // The harness supplies the log in which the failure line is looked up.
    Harness h;
    Signal<> signal;
    int after = 0;
    Connection bad = signal.Connect([] { throw std::runtime_error("boom"); });
    Connection good = signal.Connect([&] { after++; });
    signal.Emit();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(h.log.Errors(), std::vector<std::string>{"Signal handler failed: boom"});
}
