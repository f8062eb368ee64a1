// The HUD's banners take turns through a whole Single match's end: from the fortress reminder,
// through the robot's approach and arrival, to the final fight's "Hold the buttons to fire!". At no
// frame is more than one on screen, the passing ones leave on their own, and none is left over the
// fight.
#include "support/BossFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
std::vector<std::string> ShownBanners(BossFixture& f) {
    std::vector<std::string> shown;
    HudTutorials& t = f.canvas->tutorials;
    for (const Ref<GameObject>* banner :
         {&t.tutorBuildFortress, &t.animRobotComming10s, &t.animRobotComming, &t.tutorBossArrived, &t.tutorFightBoss})
        if (*banner && (*banner)->IsActiveInHierarchy())
            shown.push_back((*banner)->name);
    return shown;
}
} // namespace

TEST(HudBanners, OneAtATimeFromTheFortressReminderToTheFight) {
    BossFixture f;
    f.gm->isHalfTime = true;
    f.canvas->StartTutorMove(false, false);
    f.player->EatObstacles(5); // the reminder comes with the first points carried
    f.gm->ContinuePlaying(f.gm->robotTime + 16);
    std::vector<std::string> seen; // each change of the banner on screen
    int most = 0;
    bool robotWornDown = false;
    bool fightWaits = f.h.RunUntil(
        [&] {
            std::vector<std::string> shown = ShownBanners(f);
            most = std::max(most, static_cast<int>(shown.size()));
            std::string now = shown.empty() ? "-" : shown.front();
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            // Under the fortress's fire the robot is worn down, so the fight comes soon.
            if (!robotWornDown && f.gm->isRobot && f.gm->isMove) {
                f.robot->curHealth = f.robot->GetMaxHealth() / 10.0f;
                robotWornDown = true;
            }
            return f.Shown(f.canvas->weapons.buttonsFightRobot) && Time::timeScale == 0.0f;
        },
        60.0f);
    ASSERT_TRUE(fightWaits);
    EXPECT_EQ(most, 1) << "two banners on screen at once";
    std::vector<std::string> expected{"TutorBuildFortress",
                                      "RobotComing10s",
                                      "TutorBuildFortress",
                                      "RobotComing",
                                      "TutorBuildFortress",
                                      "TutorBossArrived",
                                      "-",
                                      "TutorFightBoss"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ShownBanners(f), std::vector<std::string>{"TutorFightBoss"}) << "nothing stale over the fight";
}
