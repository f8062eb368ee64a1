#include "engine/render/ParticleSimulation.h"

#include "engine/render/ParticleSystem.h"

void ParticleSimulation::Update(float deltaTime, float unscaledDeltaTime) {
    // A copy: an emitter's hooks may enable or disable others.
    std::vector<ParticleSystem*> systems = ParticleSystem::All();
    for (ParticleSystem* s : systems)
        if (s->IsActiveAndEnabled())
            s->Simulate(s->useUnscaledTime ? unscaledDeltaTime : deltaTime);
}
