#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

// Every kind of swallowable thing in the City, smallest first.
enum class CityPropKind {
    Bin,
    Hydrant,
    TrafficCone,
    Mailbox,
    Person,
    Bush,
    Bench,
    Fence,
    Lamp,
    Tree,
    Car,
    Truck,
    Bus,
    Fountain,
    House,
    Shop,
    Tower,
};

// One placed prop: what, which look, where (standing on the ground), which way it faces.
struct CityProp {
    CityPropKind kind = CityPropKind::Bin;
    int variant = 0;
    Vector3 position{0.0f};
    float yaw = 0.0f; // degrees about Y; 0 faces +Z
};

std::string CityPropName(CityPropKind kind);
std::shared_ptr<Mesh> CityPropMesh(const CityProp& prop);
// What swallowing the prop is worth: it grows with the prop's size, from 1 for a bin to the hundreds
// for the tallest towers, so the hole's climb through the size table follows the town's sizes.
int CityPropPoints(const CityProp& prop);
