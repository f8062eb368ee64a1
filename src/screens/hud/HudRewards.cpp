// The dialogs' reward buttons.
#include "screens/hud/HudRewards.h"

#include "engine/ui/Button.h"

// Each listener keeps its own copy of the request, so the caller's function object need not
// outlive this call.
void HudRewards::Init(const std::function<void(const std::string& placement)>& request) {
    if (Button* b = btnAddTime.Get())
        b->onClick.AddListener([request] { request("AddTime"); });
    if (Button* b = btnBigger.Get())
        b->onClick.AddListener([request] { request("Bigger"); });
}
