#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The harbour island's props, in the kit's manner: each stands on y = 0, front towards +Z; sizes are
// width x height x depth in metres.
namespace PirateProps {
std::shared_ptr<Mesh> Coin();               // 0.5 x 0.12 x 0.5, a dropped gold piece
std::shared_ptr<Mesh> Bottle();             // 0.3 x 0.7 x 0.3
std::shared_ptr<Mesh> Barrel(int variant);  // 0.9 x 1.2 x 0.9
std::shared_ptr<Mesh> Crate(int variant);   // 1.1 x 1.1 x 1.1
std::shared_ptr<Mesh> Chest();              // 1.3 x 1.0 x 0.9, treasure spilling out
std::shared_ptr<Mesh> Pirate(int variant);  // 0.6 x 1.8 x 0.4
std::shared_ptr<Mesh> Anchor();             // 1.4 x 1.8 x 0.4
std::shared_ptr<Mesh> Cannon();             // 1.3 x 1.2 x 2.4
std::shared_ptr<Mesh> Rowboat(int variant); // 1.8 x 0.9 x 4.2
std::shared_ptr<Mesh> Palm(int variant);    // about 5 x 6.5 x 5, one crown of drooping fronds
std::shared_ptr<Mesh> Hut(int variant);     // 5 x 5 x 5, thatched
std::shared_ptr<Mesh> Tavern();             // 9 x 8 x 8
std::shared_ptr<Mesh> Ship(int variant);    // 5.5 x 14 x 16, two masts with sails
std::shared_ptr<Mesh> Lighthouse();         // 5 x 18 x 5
std::shared_ptr<Mesh> Cart(int variant);    // 1.5 x 1.8 x 4.4, a mule pulling a cart of cargo
std::shared_ptr<Mesh> Fern(int variant);    // about 2 x 0.5 x 2
std::shared_ptr<Mesh> Rock(int variant);    // about 1.5 x 0.9 x 1.3
std::shared_ptr<Mesh> Torch();              // 0.3 x 2.2 x 0.3
// A walking pirate in parts, hung as the kit's person is: the body from the ground, a leg from the hip,
// an arm from the shoulder.
std::shared_ptr<Mesh> PirateBody(int variant);
std::shared_ptr<Mesh> PirateLeg(int variant);
std::shared_ptr<Mesh> PirateArm(int variant);
} // namespace PirateProps
