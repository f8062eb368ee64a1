/*
 * Turns a prop's kind and variant into its name, its mesh and its points. The name and the mesh
 * come from one switch each, and the points are measured on the mesh, so a changed model changes
 * its worth without a table to update. A new kind needs a case in both switches.
 */
#include "content/city/CityProp.h"

#include "content/kit/Props.h"
#include "content/worlds/WorldProp.h"

// The name is more than a label: the fountain water finds its basins by comparing object names
// with it, and the vehicle templates build their names from it.
std::string CityPropName(CityPropKind kind) {
    switch (kind) {
    case CityPropKind::Bin:
        return "Bin";
    case CityPropKind::Hydrant:
        return "Hydrant";
    case CityPropKind::TrafficCone:
        return "TrafficCone";
    case CityPropKind::Mailbox:
        return "Mailbox";
    case CityPropKind::Person:
        return "Person";
    case CityPropKind::Bush:
        return "Bush";
    case CityPropKind::Bench:
        return "Bench";
    case CityPropKind::Fence:
        return "Fence";
    case CityPropKind::Lamp:
        return "Lamp";
    case CityPropKind::Tree:
        return "Tree";
    case CityPropKind::Car:
        return "Car";
    case CityPropKind::Truck:
        return "Truck";
    case CityPropKind::Bus:
        return "Bus";
    case CityPropKind::Fountain:
        return "Fountain";
    case CityPropKind::House:
        return "House";
    case CityPropKind::Shop:
        return "Shop";
    case CityPropKind::Tower:
        return "Tower";
    }
    // Reached only for a value outside the listed kinds. With no default case above, compilers can
    // warn when a kind is left out.
    return "Prop";
}

// Kinds whose call takes no argument look the same for every variant; the others pass the variant
// on unchecked.
std::shared_ptr<Mesh> CityPropMesh(const CityProp& prop) {
    switch (prop.kind) {
    case CityPropKind::Bin:
        return Props::Bin(prop.variant);
    case CityPropKind::Hydrant:
        return Props::Hydrant();
    case CityPropKind::TrafficCone:
        return Props::TrafficCone();
    case CityPropKind::Mailbox:
        return Props::Mailbox();
    case CityPropKind::Person:
        return Props::Person(prop.variant);
    case CityPropKind::Bush:
        return Props::Bush(prop.variant);
    case CityPropKind::Bench:
        return Props::Bench();
    case CityPropKind::Fence:
        return Props::Fence();
    case CityPropKind::Lamp:
        return Props::Lamp();
    case CityPropKind::Tree:
        return Props::Tree(prop.variant);
    case CityPropKind::Car:
        return Props::Car(prop.variant);
    case CityPropKind::Truck:
        return Props::Truck(prop.variant);
    case CityPropKind::Bus:
        return Props::Bus();
    case CityPropKind::Fountain:
        return Props::Fountain();
    case CityPropKind::House:
        return Props::House(prop.variant);
    case CityPropKind::Shop:
        return Props::Shop(prop.variant);
    case CityPropKind::Tower:
        return Props::Tower(prop.variant);
    }
    return nullptr;
}

int CityPropPoints(const CityProp& prop) {
    auto mesh = CityPropMesh(prop);
    // Without a mesh there is nothing to measure, so the prop falls back to 1 point.
    return mesh ? WorldObstacle::PointsBySize(*mesh) : 1;
}
