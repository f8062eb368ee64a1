#pragma once

#include "content/templates/MatchTemplates.h"

// Projectiles, hit effects, their pools, the floating texts and the build models.
void RegisterPoolTemplates();
