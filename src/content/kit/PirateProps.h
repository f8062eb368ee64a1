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
std::shared_ptr<Mesh> Palm(int variant);    // about 4 x 6.5 x 4
std::shared_ptr<Mesh> Hut(int variant);     // 5 x 5 x 5, thatched
std::shared_ptr<Mesh> Tavern();             // 9 x 8 x 8
std::shared_ptr<Mesh> Ship(int variant);    // 5.5 x 14 x 16, two masts with sails
std::shared_ptr<Mesh> Lighthouse();         // 5 x 18 x 5
} // namespace PirateProps
