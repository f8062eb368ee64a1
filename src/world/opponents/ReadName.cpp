#include "world/opponents/ReadName.h"

void ReadName::Start() {
    if (!textAsset)
        return;
    namesList.clear();
    const std::string& text = textAsset->text;
    size_t from = 0;
    while (true) {
        size_t end = text.find('\n', from);
        std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // A list saved with CR LF line ends gives the same names as one saved with LF alone.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        namesList.push_back(std::move(line));
        if (end == std::string::npos)
            break;
        from = end + 1;
    }
}
