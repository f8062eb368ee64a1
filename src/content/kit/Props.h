#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The town's props as shared low-poly meshes, built once per variant. Each stands on y = 0 with its
// front towards +Z; the sizes in the comments are width (X) x height (Y) x depth (Z) in metres.
namespace Props {
std::shared_ptr<Mesh> Bin(int variant);    // 0.6 x 1.0 x 0.6
std::shared_ptr<Mesh> Hydrant();           // 0.4 x 0.8 x 0.4
std::shared_ptr<Mesh> TrafficCone();       // 0.45 x 0.7 x 0.45
std::shared_ptr<Mesh> Mailbox();           // 0.5 x 1.2 x 0.5
std::shared_ptr<Mesh> Person(int variant); // 0.55 x 1.75 x 0.35
// A walking person in parts, so legs and arms can swing: the body (trunk and head) stands on y = 0;
// a leg hangs down from its hip and an arm from its shoulder, each from its own origin.
std::shared_ptr<Mesh> PersonBody(int variant);
std::shared_ptr<Mesh> PersonLeg(int variant);
std::shared_ptr<Mesh> PersonArm(int variant);
inline constexpr float PERSON_HIP_HEIGHT = 0.84f, PERSON_HIP_X = 0.11f;
inline constexpr float PERSON_SHOULDER_HEIGHT = 1.37f, PERSON_SHOULDER_X = 0.29f;
std::shared_ptr<Mesh> Bench();            // 1.8 x 0.85 x 0.7
std::shared_ptr<Mesh> Lamp();             // 0.5 x 4.6 x 1.3
std::shared_ptr<Mesh> Bush(int variant);  // 1.4 x 1.0 x 1.4
std::shared_ptr<Mesh> Tree(int variant);  // about 3 x 5.5 x 3
std::shared_ptr<Mesh> Fence();            // 3.0 x 1.1 x 0.15
std::shared_ptr<Mesh> Car(int variant);   // 1.9 x 1.5 x 4.2
std::shared_ptr<Mesh> Truck(int variant); // 2.5 x 3.4 x 7.5
std::shared_ptr<Mesh> Bus();              // 2.6 x 3.2 x 10
std::shared_ptr<Mesh> House(int variant); // about 7 x 7 x 7
std::shared_ptr<Mesh> Shop(int variant);  // 10 x 5.5 x 8
std::shared_ptr<Mesh> Tower(int variant); // 11 x 20..42 x 11
std::shared_ptr<Mesh> Fountain();         // 5 x 2.2 x 5
// The fortress, one model per two levels: 10, 14, 22 and 26 wide, 6 to 28 high.
inline constexpr int FORTRESS_STAGES = 4;
// The fortress each world builds: the City's stone castle, the harbour's timber palisade, the
// future's tower of light.
enum class FortressStyle { Castle, Palisade, Tower };
std::shared_ptr<Mesh> FortressStage(int stage, FortressStyle style = FortressStyle::Castle);
} // namespace Props
