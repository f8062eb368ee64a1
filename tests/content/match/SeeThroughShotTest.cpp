// The tallest tower of the City stands between the match camera and the player's hole: it turns
// see-through, and the hole and the town behind it stay readable. The picture is compared with the
// same frame without the tower (its renderers off): where the tower stood, the see-through one may
// veil the view a little, never wash it out. The pictures land in the build folder
// (seethrough_with.png, seethrough_without.png).
#include "MatchShotFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "world/hole/Obstacle.h"

namespace {

class SeeThroughShot : public MatchShotFixture {};

// The mean and the largest luminance difference over a grid of cells (fractions of the picture).
struct Veil {
    float mean = 0.0f, worstCell = 0.0f;
};
Veil Compare(const Texture2D& a, const Texture2D& b, float x0, float y0, float x1, float y1) {
    Veil v;
    int cells = 0;
    for (float y = y0; y < y1 - 1e-3f; y += (y1 - y0) / 6)
        for (float x = x0; x < x1 - 1e-3f; x += (x1 - x0) / 6, cells++) {
            float d = Difference(a, b, x, y, x + (x1 - x0) / 6, y + (y1 - y0) / 6);
            v.mean += d;
            v.worstCell = std::max(v.worstCell, d);
        }
    v.mean /= static_cast<float>(std::max(cells, 1));
    return v;
}

} // namespace

TEST_F(SeeThroughShot, ATowerBetweenTheCameraAndTheHoleVeilsItWithoutWashingItOut) {
    if (!Play(GameMode::Single, 1.6f, false, 360, 640))
        GTEST_SKIP() << "no GL context";
    PlayerController* player = GameManager::GetPlayer();
    ASSERT_NE(player, nullptr);
    // The tallest building, and the hole placed just beyond it as the camera looks.
    Obstacle* tower = nullptr;
    for (Obstacle* o : FindObjectsOfType<Obstacle>())
        if (!tower || o->GetHeight() > tower->GetHeight())
            tower = o;
    ASSERT_NE(tower, nullptr);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    Vector3 look = player->GetTransform()->GetPosition() - camera->GetTransform()->GetPosition();
    look.y = 0.0f;
    look = glm::normalize(look);
    Vector3 at = tower->GetTransform()->GetPosition() + look * 6.0f;
    StartAt({at.x, 0.0f, at.z});
    h->RunFor(2.0f);
    ASSERT_TRUE(tower->GetInvisible()) << "the tower hides the hole and turns see-through";

    CanvasManager::instance->GetGameObject()->SetActive(false); // the town alone
    float scale = Time::timeScale;
    Time::timeScale = 0.0f;
    Texture2D with = Capture();
    // Every see-through object off: the town as it would look with nothing in the way.
    std::vector<MeshRenderer*> hidden;
    for (Obstacle* o : FindObjectsOfType<Obstacle>())
        if (o->GetInvisible())
            for (const Ref<MeshRenderer>& r : o->obstacleMeshes)
                if (MeshRenderer* m = r.Get(); m && m->IsEnabled()) {
                    m->SetEnabled(false);
                    hidden.push_back(m);
                }
    Texture2D without = Capture();
    for (MeshRenderer* m : hidden)
        m->SetEnabled(true);
    Time::timeScale = scale;
    EXPECT_TRUE(WritePng(with, "seethrough_with.png"));
    EXPECT_TRUE(WritePng(without, "seethrough_without.png"));

    // Around the hole, and over the whole screen.
    Vector3 hole = camera->WorldToScreenPoint(player->GetTransform()->GetPosition());
    float hx = hole.x / with.width, hy = 1.0f - hole.y / with.height;
    Veil nearHole = Compare(with, without, std::max(0.0f, hx - 0.2f), std::max(0.0f, hy - 0.12f),
                            std::min(1.0f, hx + 0.2f), std::min(1.0f, hy + 0.12f));
    Veil screen = Compare(with, without, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_LT(nearHole.mean, 25.0f) << "the hole shows through the tower";
    EXPECT_LT(screen.worstCell, 60.0f) << "no part of the screen is washed out";
    RecordProperty("veil_near_hole", std::to_string(nearHole.mean));
    RecordProperty("veil_worst_cell", std::to_string(screen.worstCell));
    std::printf("veil near the hole %.1f, worst cell %.1f, screen mean %.1f\n", nearHole.mean, screen.worstCell,
                screen.mean);
}
