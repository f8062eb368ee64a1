#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <optional>

class GameObject;

// The tutorial prompts and banners: moving, building the fortress, the way to it, the robot's
// coming and arrival, and the fight. The banners take turns: one is on screen at a time, the most
// urgent of those wanted; the robot's approach passes after a few seconds and gives the screen back
// to the fortress reminder, which in turn gives way to the robot for good once it has arrived.
class HudTutorials {
public:
    // By urgency, least first.
    enum class Banner { BuildFortress, RobotOnItsWay, RobotComing, RobotArrived, FightBoss };
    static constexpr int BANNER_COUNT = 5;
    // How long the passing banners stay, in real seconds (the robot's entrance freezes game time).
    static constexpr float ON_ITS_WAY_SECONDS = 4.0f;
    static constexpr float COMING_SECONDS = 3.0f;

    Ref<GameObject> tutorMove;
    Ref<GameObject> tutorBuildFortress;
    Ref<GameObject> tutorArrow;
    Ref<GameObject> animRobotComming;
    Ref<GameObject> animRobotComming10s;
    Ref<GameObject> tutorBossArrived;
    Ref<GameObject> tutorFightBoss;

    void PlayAnimRobotComing();
    void PlayAnimRobotComing10s(bool isActive);
    void PlayTutorArrow();
    void StopTutorArrow();
    void PlayTutorRobotArrived(bool isActive);
    void PlayTutorFightBoss(bool isActive);
    void PlayTutorBuildFortress(bool isActive);
    bool GetTutorMove() const;
    // Hiding the hand at the start of the match starts the clock.
    void StartTutorMove(bool isActive, bool isStartGame);
    // The hand comes back while the player lets go of the stick, and goes when they push it.
    void OnStickIdle();
    void OnStickPushed();

    // Counts down the passing banners.
    void Update(float realSeconds);
    // The banner on screen, if any.
    std::optional<Banner> ShownBanner() const;

private:
    struct Wanted {
        bool on = false;
        float secondsLeft = 0.0f; // 0: until taken back
    };
    std::array<Wanted, BANNER_COUNT> wanted{};
    bool onItsWayShown = false;
    void Want(Banner banner, bool on, float seconds = 0.0f);
    void ShowBanners();
    Ref<GameObject>& BannerObject(Banner banner);
};
