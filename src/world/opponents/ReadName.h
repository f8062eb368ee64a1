#pragma once

#include "engine/core/Component.h"
#include "world/opponents/TextAsset.h"

#include <string>
#include <vector>

// Authoring aid: splits a text asset of names into lines, whether they end in LF or CR LF.
class ReadName : public Component {
public:
    const TextAsset* textAsset = nullptr;
    std::vector<std::string> namesList;

    void Start() override;
};
