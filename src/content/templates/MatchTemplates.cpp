/*
 * Runs five registration functions in turn behind one call. The shop's hole skins are not among
 * them, since HoleSkins() registers its own templates on its first call.
 */
#include "content/templates/MatchTemplates.h"

#include "content/skins/SwallowEffectStyles.h"
#include "content/templates/FortressTemplates.h"
#include "content/templates/HoleTemplates.h"
#include "content/templates/PoolTemplates.h"
#include "content/templates/RobotTemplates.h"

void RegisterMatchTemplates() {
    RegisterPoolTemplates();
    RegisterFortressTemplates();
    RegisterHoleTemplates();
    RegisterRobotTemplates();
    SwallowEffectStyles::RegisterTemplates();
}
