#pragma once

class GameObject;

// An object's layer: reads and assigns like an int. A change tells the watchers of the object's
// Transform, so systems that filter by layer (physics pairs) need not scan every object for it.
class ObjectLayer {
public:
    explicit ObjectLayer(GameObject* owner) : owner(owner) {}
    // Copying the field would copy its owner: read it as an int instead.
    ObjectLayer(const ObjectLayer&) = delete;
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value; }
    ObjectLayer& operator=(int layer);
    operator int() const { return value; }

private:
    GameObject* owner;
    int value = 0;
};
