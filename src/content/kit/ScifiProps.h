#pragma once

#include "engine/render/Mesh.h"

#include <memory>

// The city of the future's props, in the kit's manner: each stands on y = 0, front towards +Z; sizes
// are width x height x depth in metres.
namespace ScifiProps {
std::shared_ptr<Mesh> Cell(int variant);        // 0.5 x 0.9 x 0.5, a glowing power cell
std::shared_ptr<Mesh> Drone(int variant);       // 0.9 x 0.9 x 0.9, parked on its stand
std::shared_ptr<Mesh> Robot(int variant);       // 0.8 x 1.9 x 0.6
std::shared_ptr<Mesh> Beacon();                 // 0.5 x 4.8 x 0.5, a light pole
std::shared_ptr<Mesh> CrystalTree(int variant); // 2 x 4 x 2
std::shared_ptr<Mesh> NeonSign(int variant);    // 2.6 x 3.4 x 0.4
std::shared_ptr<Mesh> Antenna(int variant);     // 2 x 7 x 2, a dish on a mast
std::shared_ptr<Mesh> HoverCar(int variant);    // 2 x 1.6 x 4.4, floating over glow pads
std::shared_ptr<Mesh> HoverBus();               // 2.8 x 3 x 9.5
std::shared_ptr<Mesh> Dome(int variant);        // 9 x 5.5 x 9, glass over a base
std::shared_ptr<Mesh> SkyTower(int variant);    // 10 x 24..46 x 10
std::shared_ptr<Mesh> Pyramid();                // 12 x 12 x 12, the plaza's energy core
std::shared_ptr<Mesh> CargoPod(int variant);    // 1.3 x 1.2 x 1.3
std::shared_ptr<Mesh> Planter(int variant);     // 1.4 x 1.8 x 1.4, a glowing shrub in a tub
// A walking robot in parts, hung as the kit's person is: the body from the ground, a leg from the hip,
// an arm from the shoulder.
std::shared_ptr<Mesh> RobotBody(int variant);
std::shared_ptr<Mesh> RobotLeg(int variant);
std::shared_ptr<Mesh> RobotArm(int variant);
} // namespace ScifiProps
