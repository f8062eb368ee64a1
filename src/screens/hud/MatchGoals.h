#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <string>
#include <vector>

class CustomOffscreenIndicator;
class GameObject;
class Text;
class Transform;

// What the player is after, said on screen: the fortress reminder only while points are carried, an
// arrow at the screen's edge to the fortress from the start of Single, the robot's distance to the
// fortress while it walks, and short callouts for what just happened (a rival eaten, the player's
// hole eaten, points lost when the fight begins, the fortress firing). A component of its own on the
// HUD's canvas, beside CanvasManager, with its own subscriptions.
class MatchGoals : public Component {
public:
    // Real seconds a callout stays (the robot's entrance freezes game time).
    static constexpr float CALLOUT_SECONDS = 2.2f;

    // Layout references, set by the scene builder: the callout's text on its plate, and where the
    // plate stands during play and over the result card (on its title line).
    Ref<Text> callout;
    Ref<GameObject> calloutPlate;
    Vector2 calloutAt{0.0f};
    Vector2 calloutOverResultAt{0.0f};
    Ref<GameObject> robotDistance;
    Ref<Text> robotDistanceText;
    Ref<Transform> canvas; // where the fortress's arrow is built

    static std::string AteText(const std::string& name) { return "You ate " + name + "!"; }
    static std::string EatenText(const std::string& name) { return name + " ate you"; }
    static std::string LostText(int points);
    static std::string DistanceText(float metres);
    static std::string HoleDistanceText(float metres);
    static constexpr const char* FIRE_TEXT = "Your fortress fires!";
    static constexpr const char* AT_FORTRESS_TEXT = "The robot is at the fortress!";

    void Awake() override;
    void Update() override;

    void ShowCallout(const std::string& text, const Vector4& colour, bool overResult = false);
    bool IsCalloutShown() const;
    std::string CalloutText() const;
    bool IsRobotDistanceShown() const;
    CustomOffscreenIndicator* FortressArrow() const { return fortressArrow.Get(); }

private:
    void OnPoints(int points, bool shown);
    void UpdateRobotDistance();
    void UpdateFortressArrow();
    std::vector<Connection> connections;
    Ref<CustomOffscreenIndicator> fortressArrow;
    Ref<GameObject> fortressObject;
    float calloutLeft = 0.0f;
    bool robotWalking = false;
    bool finalFight = false;
    bool robotMarching = false; // the final fight's walk at the player's hole
};
