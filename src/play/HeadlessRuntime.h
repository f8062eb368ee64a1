#pragma once

class Engine;

// What every headless run sets up around its engine: the local ad service's network, a phone-sized
// screen, and the systems a level needs, seeded for a repeatable run.
namespace HeadlessRuntime {
// Before the engine is made.
void PrepareDevice();
// Right after the engine is made.
void InstallSystems(Engine& engine, unsigned seed);
} // namespace HeadlessRuntime
