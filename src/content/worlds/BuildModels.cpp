/*
 * Picks the prop mesh for a world, size and variant; pairs without a case give null.
 */
#include "content/worlds/BuildModels.h"

#include "content/kit/PirateProps.h"
#include "content/kit/Props.h"
#include "content/kit/ScifiProps.h"

namespace BuildModels {

// The leading :: is needed because this function's own name hides the Mesh type inside the
// namespace.
std::shared_ptr<::Mesh> Mesh(int world, int size, int index) {
    // Three cases per world: world 1, size 2 gives 5, the huts. A size above 2 would land in the
    // next world's cases.
    switch (world * 3 + size) {
    case 0:
        return index ? Props::Hydrant() : Props::Bin(index);
    case 1:
        return Props::Car(index);
    case 2:
        return Props::House(index);
    case 3:
        return index ? PirateProps::Crate(0) : PirateProps::Barrel(0);
    case 4:
        return index ? PirateProps::Cannon() : PirateProps::Chest();
    case 5:
        return PirateProps::Hut(index);
    case 6:
        return index ? ScifiProps::Drone(0) : ScifiProps::Cell(index);
    case 7:
        return ScifiProps::HoverCar(index);
    case 8:
        return ScifiProps::Dome(index);
    default:
        return nullptr;
    }
}

} // namespace BuildModels
