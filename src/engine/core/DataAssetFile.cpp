/*
 * Loads one small data file whole into a string. A stat of the path first rules out folders,
 * devices, other special files and oversized ones; the file is then read in chunks to its end,
 * with the size limit checked again as bytes arrive. Each failure returns false with a short
 * phrase in `reason`.
 */
#include "engine/core/DataAssetFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadDataAssetFile(const std::string& path, std::string& text, std::string& reason) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        reason = errno == ENOENT ? "is missing" : fmt::format("cannot be read: {}", std::strerror(errno));
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        reason = "is a folder, not a file";
        return false;
    }
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        reason = "is a device, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "is not a regular file";
        return false;
    }
    // Exactly 1048576 bytes (1 << 20) pass; 1048577 are refused.
    if (static_cast<std::size_t>(info.st_size) > MAX_DATA_ASSET_BYTES) {
        reason = fmt::format("is {} bytes, more than the {} a data asset may have", info.st_size, MAX_DATA_ASSET_BYTES);
        return false;
    }
    // O_NONBLOCK keeps this from hanging should a pipe have taken the path's place since the stat.
    int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = fmt::format("cannot be read: {}", std::strerror(errno));
        return false;
    }
    // Cleared only once the file is open: the failures above leave the caller's text as it was,
    // those below leave a partial read in it.
    text.clear();
    char buffer[16384];
    while (true) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            reason = fmt::format("cannot be read: {}", std::strerror(errno));
            close(fd);
            return false;
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The file grew while it was read: the same limit holds.
        if (text.size() > MAX_DATA_ASSET_BYTES) {
            reason = fmt::format("is more than the {} bytes a data asset may have", MAX_DATA_ASSET_BYTES);
            close(fd);
            return false;
        }
    }
    close(fd);
    return true;
}
