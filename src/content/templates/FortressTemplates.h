#pragma once

// The fortress and its progress panel.
void RegisterFortressTemplates();
