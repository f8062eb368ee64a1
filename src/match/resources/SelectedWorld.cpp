#include "match/resources/SelectedWorld.h"

// Until the saved state lands every match is played in the first world.
int SelectedWorld() {
    return 0;
}
