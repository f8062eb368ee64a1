/*
 * Works out where a data file lives and reads text files whole. AssetPath takes the first match in
 * a fixed order: the environment, places derived from the running executable, then a fallback.
 * Only the executable's places are checked for the file, so the returned path may name nothing and
 * callers must handle a failed read.
 */
#include "engine/core/AssetPath.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string AssetPath(std::string_view relative) {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SINKHOLE_ASSETS"); env && *env)
        return (fs::path(env) / relative).string();
    std::error_code ec;
    // Where /proc does not exist the read sets `ec` instead of throwing, and the fallback below is
    // used.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Installed: <prefix>/bin/sinkhole with its data in <prefix>/share/sinkhole, wherever the
        // prefix (or a packager's DESTDIR) put them.
        fs::path installed = exe.parent_path().parent_path() / "share" / "sinkhole" / relative;
        if (fs::exists(installed, ec))
            return installed.string();
        // A build tree: the source's assets folder above the executable.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            // For /src/build/bin/sinkhole this tries the assets folder in /src/build/bin,
            // /src/build and /src; the root itself is left out.
            fs::path candidate = dir / "assets" / relative;
            if (fs::exists(candidate, ec))
                return candidate.string();
        }
    }
#ifdef SINKHOLE_SOURCE_DIR
    return (fs::path(SINKHOLE_SOURCE_DIR) / "assets" / relative).string();
#else
    return (fs::path("assets") / relative).string();
#endif
}

bool ReadTextFile(const std::string& path, std::string& out, std::string* error) {
    // Binary mode keeps line endings as they are in the file. `out` is untouched when opening
    // fails.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
