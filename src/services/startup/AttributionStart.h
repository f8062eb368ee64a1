#pragma once

#include "engine/core/Component.h"

#include <string>

// The install-attribution service's start-up component: it starts the service with these settings
// when it starts.
class AttributionStart : public Component {
public:
    std::string appID;
    std::string devKey;
    bool getConversionData = false;
    bool started = false;

    void Start() override;
};
