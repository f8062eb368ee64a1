#pragma once

class ScriptableSkinData;

// The hole skins the shop sells: the twelve rim styles of content/skins, at "HoleSkins/{id}".
const ScriptableSkinData* HoleSkins();
