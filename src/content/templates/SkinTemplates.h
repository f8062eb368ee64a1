#pragma once

class ScriptableSkinData;

// The hole skins the shop sells: ring models in the skin colours, at "Skins/Hole{id}".
const ScriptableSkinData* HoleSkins();
