/*
 * Supplies an empty PublishPageStatus, so callers need no platform check.
 */
#include "app/PageStatus.h"

void PublishPageStatus() {}
