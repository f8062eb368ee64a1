#include "content/templates/MatchTemplates.h"

#include "content/skins/SwallowEffectStyles.h"
#include "content/templates/FortressTemplates.h"
#include "content/templates/HoleTemplates.h"
#include "content/templates/PoolTemplates.h"

void RegisterMatchTemplates() {
    RegisterPoolTemplates();
    RegisterFortressTemplates();
    RegisterHoleTemplates();
    SwallowEffectStyles::RegisterTemplates();
}
