#include "../../engine/prefs/PrefsTestDir.h"
#include "ResultFixture.h"
#include "engine/prefs/PlayerPrefs.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// The game process is killed outright (SIGKILL: no destructors, no flush, no goodbye) in the frame
// right after the result pays. The new balance is in the saved-data file all the same.
class PayoutKill : public PrefsFileTest {};

TEST_F(PayoutKill, TheBalanceSurvivesAKillRightAfterThePayout) {
    std::string file = (dir / "prefs.db").string();
    {
        PrefsStore before(file);
        before.SetInt("COIN", 321);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game: a Battle match on the real file, ended with the player second and 3 kills.
        ResultFixture m;
        m.BuildBoard({85, 90, 10});
        PlayerPrefs::Open(file);
        m.holes[0]->kill = 3;
        m.gm->curTime = 0;
        m.gm->EndMatch();
        if (!m.Battle()->dialogBattleWin->IsActiveSelf() || m.Battle()->reward != 950)
            _exit(3);
        m.Battle()->btnNoThanks->onClick.Invoke();
        m.h.Step(1);
        kill(getpid(), SIGKILL);
        _exit(4); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    PrefsStore after(file);
    EXPECT_EQ(after.GetInt("COIN"), 321 + 950);
    EXPECT_EQ(after.GetInt("HOLE_BUY_0"), 0) << "this cut-down level has no DataGame; the balance is all it wrote";
}
