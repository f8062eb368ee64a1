/*
 * Registers three templates, each a callback that fills a root object with a round base and props
 * standing around it. A callback hands Build a base mesh and a list of pieces given in polar form,
 * and Build turns them into child objects with one shared material. Meshes are requested inside
 * the callbacks, so each is asked for when its callback runs.
 */
#include "content/worlds/HomeWorldModels.h"

#include "content/city/CityMaterials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/kit/PirateProps.h"
#include "content/kit/PropCache.h"
#include "content/kit/Props.h"
#include "content/kit/ScifiProps.h"
#include "content/worlds/WorldGround.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace HomeWorldModels {

namespace {
// `radius` and `degrees` say where the piece stands around the middle, and `yaw` turns it on the
// spot. The two angles are independent: moving a piece round the circle does not turn it.
struct Piece {
    std::shared_ptr<Mesh> mesh;
    float radius, degrees, yaw;
};

// A thick round base of the world's ground, with the opening's spot left in the middle.
std::shared_ptr<Mesh> Base(int world, Color top, Color side) {
    // The key holds the world number but not the colours, so each world number must keep to one
    // pair of colours.
    return CachedProp(fmt::format("home-base{}", world), [top, side](MeshBuilder& b) {
        b.Cylinder({0, -1.2f, 0}, 9.0f, 1.2f, 28, side);
        // The band stops at 8.9, just inside the 9.0 rim, and lies 0.01 above y = 0 to stay clear
        // of the surface below it.
        WorldGround::Band(b, Vector3{0.0f}, 1.6f, 8.9f, 0.01f, top, 28);
    });
}

void Build(GameObject& root, const std::shared_ptr<Mesh>& base, const std::vector<Piece>& pieces) {
    GameObject* ground = GameObject::Create("Base", root.GetTransform());
    ground->AddComponent<MeshRenderer>(base, CityMaterials::Props());
    for (const Piece& p : pieces) {
        GameObject* go = GameObject::Create("Prop", root.GetTransform());
        float a = glm::radians(p.degrees);
        // Angle 0 is +Z and 90 is +X. Radius 6 at 20 degrees gives x = 2.05, z = 5.64; a yaw of
        // 200, which is 180 more than the angle, turns that piece's +Z back to the middle.
        go->GetTransform()->SetLocalPosition({p.radius * std::sin(a), 0.0f, p.radius * std::cos(a)});
        go->GetTransform()->SetLocalEulerAngles({0.0f, p.yaw, 0.0f});
        go->AddComponent<MeshRenderer>(p.mesh, CityMaterials::Props());
    }
}
} // namespace

void RegisterTemplates() {
    Resources::Register("HomeWorlds/0", [](GameObject& root) {
        Build(root, Base(0, Palette::GRASS, Colors::Hex(0x8a6a4a)),
              {{Props::House(1), 6.0f, 20.0f, 200.0f},
               {Props::House(4), 6.0f, -40.0f, 140.0f},
               {Props::Tree(2), 6.5f, 90.0f, 0.0f},
               {Props::Tree(0), 6.5f, 150.0f, 0.0f},
               {Props::Tree(1), 7.0f, -90.0f, 0.0f},
               {Props::Car(0), 4.0f, -150.0f, 90.0f},
               {Props::Bench(), 3.2f, 160.0f, 340.0f},
               {Props::Lamp(), 3.0f, 60.0f, 0.0f}});
    });
    // Negative angles go towards -X: the hut at radius 6 and -30 degrees stands at x = -3, z =
    // 5.2.
    Resources::Register("HomeWorlds/1", [](GameObject& root) {
        Build(root, Base(1, Colors::Hex(0xf0d89a), Colors::Hex(0x2f9fd0)),
              {{PirateProps::Rowboat(0), 6.5f, 60.0f, 30.0f},
               {PirateProps::Anchor(), 7.5f, 100.0f, 0.0f},
               {PirateProps::Hut(0), 6.0f, -30.0f, 150.0f},
               {PirateProps::Palm(1), 6.5f, 10.0f, 0.0f},
               {PirateProps::Palm(2), 7.0f, -80.0f, 0.0f},
               {PirateProps::Cannon(), 4.0f, 150.0f, 180.0f},
               {PirateProps::Chest(), 3.2f, -140.0f, 30.0f},
               {PirateProps::Barrel(0), 3.0f, 120.0f, 0.0f},
               {PirateProps::Crate(1), 3.6f, -110.0f, 20.0f}});
    });
    // The number in the template name and the one given to Base must agree, as Base builds its
    // cache key from it.
    Resources::Register("HomeWorlds/2", [](GameObject& root) {
        Build(root, Base(2, Colors::Hex(0x4d5566), Colors::Hex(0x262a38)),
              {{ScifiProps::Cell(0), 5.5f, 30.0f, 0.0f},
               {ScifiProps::Cell(1), 6.2f, 15.0f, 0.0f},
               {ScifiProps::CrystalTree(0), 6.5f, -50.0f, 0.0f},
               {ScifiProps::Drone(1), 6.0f, -20.0f, 0.0f},
               {ScifiProps::Antenna(0), 6.5f, 110.0f, 200.0f},
               {ScifiProps::HoverCar(2), 4.0f, -130.0f, 90.0f},
               {ScifiProps::Robot(1), 3.0f, 160.0f, 340.0f},
               {ScifiProps::NeonSign(0), 3.5f, -95.0f, 80.0f},
               {ScifiProps::CrystalTree(1), 7.0f, 75.0f, 0.0f},
               {ScifiProps::Beacon(), 3.0f, 60.0f, 0.0f}});
    });
}

} // namespace HomeWorldModels
