#include "world/opponents/ReadName.h"

void ReadName::Start() {
    if (!textAsset)
        return;
    namesList.clear();
    const std::string& text = textAsset->text;
    size_t from = 0;
    while (true) {
        size_t end = text.find('\n', from);
        namesList.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
}
