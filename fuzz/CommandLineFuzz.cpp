#include "app/CommandLine.h"

#include "FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Any words on the command line (the input split at zero bytes) give options within their ranges and
// a run, or errors that say why; the checks of output files stay inside a folder of the fuzzer's own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = {"sinkhole"};
    std::string word;
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    CommandLine cl = CommandLine::Parse(static_cast<int>(words.size()), argv.data());
    if (cl.frames < 0 || cl.frames > 100000000 || cl.matches < 0)
        std::abort();
    if (!cl.mode.empty() && cl.mode != "single" && cl.mode != "battle")
        std::abort();
    if (!cl.world.empty() && cl.world != "city" && cl.world != "pirate" && cl.world != "scifi")
        std::abort();
    for (const std::string& error : cl.errors)
        if (error.empty())
            std::abort();
    // The file checks try to create what the paths name: only ever below the scratch folder.
    for (std::string* path : {&cl.reportPath, &cl.screenshot})
        if (!path->empty()) {
            std::string flat;
            for (char c : *path)
                flat += c == '/' ? '_' : c;
            *path = (FuzzScratch() / flat.substr(0, 200)).string();
        }
    size_t before = cl.errors.size();
    cl.Check({"Start", "Home", "City"});
    for (size_t i = before; i < cl.errors.size(); i++)
        if (cl.errors[i].empty())
            std::abort();
    (void)cl.Chosen();
    EmptyFuzzScratch();
    return 0;
}
