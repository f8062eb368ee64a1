/*
 * Loads the prefab that holds a match's opponents, instantiates it and checks each child carrying
 * a HoleOpponentController, collecting grades, speeds and colours into sets so that variety and
 * uniqueness can be read from the set sizes.
 */
#include "content/templates/MatchTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "match/flow/GameManager.h"
#include "support/Harness.h"
#include "world/opponents/HoleOpponentController.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>

TEST(OpponentTemplate, EightRivalsOfMixedGradesAndPacesEachWithItsOwnColourAndAgent) {
    Harness h;
    RegisterMatchTemplates();
    const Prefab* holes = Resources::Load("HolePrefabs/Holes");
    ASSERT_TRUE(holes);
    GameObject* group = Instantiate(holes, Vector3{0.0f}, Quat::Identity());
    // Built on its own, without a level, to supply the default leaderboard colours that the rivals
    // are compared with.
    GameManager defaults;
    std::set<HoleIntelligence> grades;
    std::set<float> speeds;
    std::set<std::string> colours;
    int rivals = 0;
    for (Transform* child : group->GetTransform()->Children()) {
        auto* rival = child->GetGameObject()->GetComponent<HoleOpponentController>();
        if (!rival)
            continue;
        ++rivals;
        grades.insert(rival->holeIntell);
        speeds.insert(rival->speed);
        EXPECT_GT(rival->speed, 0.0f) << rival->holeIndex;
        char hex[7];
        // Adding 0.5 before the int cast rounds to the nearest byte: a channel of 0.72 gives
        // 183.6, then 184.1, so 184, printed as b8.
        Vector4 c = rival->holeColor * 255.0f + 0.5f;
        std::snprintf(hex, sizeof(hex), "%02x%02x%02x", int(c.x), int(c.y), int(c.z));
        colours.insert(hex);
        EXPECT_EQ(hex, defaults.holeColors[rival->holeIndex]) << "the arrow matches the leaderboard's colour";
        auto* agent = child->GetGameObject()->GetComponent<NavMeshAgent>();
        ASSERT_TRUE(agent) << rival->holeIndex;
        // The required extent grows with the rival's pace: a speed of 2 needs at least 9.
        EXPECT_GE(agent->destinationExtents.x, 4.5f * rival->speed) << "wander points past the edge still count";
    }
    EXPECT_EQ(rivals, 8);
    EXPECT_EQ(grades.size(), 3u);
    EXPECT_GT(speeds.size(), 1u) << "not all at one pace";
    EXPECT_EQ(colours.size(), 8u);
}
