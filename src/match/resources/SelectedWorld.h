#pragma once

// The world chosen in the shop (0 when never chosen), read from the saved state.
int SelectedWorld();
