#include "engine/camera/CameraProjection.h"

#include <gtest/gtest.h>

TEST(CameraProjection, WorldPointsLandOnTheirPixels) {
    CameraProjection cam;
    cam.position = {0, 10, 0};
    cam.rotation = Quat::Euler(0, 0, 0); // looking along +Z
    cam.fieldOfView = 90.0f;
    cam.screenSize = {1000, 500};
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    const Case cases[] = {
        {{0, 10, 5}, {500, 250, 5}},     // straight ahead: the centre
        {{0, 15, 5}, {500, 500, 5}},     // 45 degrees up: the top edge
        {{-2.5f, 10, 5}, {375, 250, 5}}, // left: x spans aspect * depth at the edge
        {{0, 5, -5}, {500, 500, -5}},    // behind and below: mirrored up
    };
    for (const Case& c : cases) {
        Vector3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vector3 back = cam.ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::length(back - c.world), 0.0f, 1e-3f);
    }
}

TEST(CameraProjection, ARotatedCameraSeesAlongItsForward) {
    CameraProjection cam;
    cam.position = {0, 20, -20};
    cam.rotation = Quat::Euler(45, 0, 0); // tilted down onto the origin
    cam.screenSize = {720, 1280};
    Vector3 s = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 360.0f, 1e-2f);
    EXPECT_NEAR(s.y, 640.0f, 1e-2f);
    EXPECT_NEAR(s.z, std::sqrt(800.0f), 1e-3f);
    EXPECT_GT(cam.WorldToScreenPoint({5, 0, 0}).x, 360.0f); // +X is to the right
}
