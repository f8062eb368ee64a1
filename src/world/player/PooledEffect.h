#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <string>
#include <vector>

class GameObject;

// A particle effect the player's hole plays again and again: a few copies of its template are made
// once and taken in turn, so a burst of plays never builds objects mid-match. Each play is sized by
// a factor on the template's own particle sizes, speeds and spread, so a big hole gets a big effect.
class PooledEffect : public Component {
public:
    int copies = 6;

    void OnDestroy() override;
    // Plays the next copy at `at`, `scale` times the template's size.
    void Play(const Vector3& at, float scale = 1.0f);
    int Plays() const { return plays; }
    // The scale of the last play.
    float LastScale() const { return lastScale; }

protected:
    // Makes the copies; false (and nothing made) when the template is missing.
    bool Load(const std::string& path);

private:
    struct Emitter {
        Ref<ParticleSystem> system;
        ParticleSystem::Range size, speed;
        float radius = 0.0f;
    };
    struct Copy {
        Ref<GameObject> root;
        std::vector<Emitter> emitters;
    };
    std::vector<Copy> pool;
    int next = 0;
    int plays = 0;
    float lastScale = 1.0f;
};
