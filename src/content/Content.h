#pragma once

// Registers every authored scene and template (scene builders by build index, templates by resource
// path). The app and tests call it once before loading a scene; calling it again is harmless.
void RegisterContent();
