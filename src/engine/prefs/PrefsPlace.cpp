#include "engine/prefs/PrefsPlace.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char SQLITE_MAGIC[] = "SQLite format 3"; // followed by a zero byte
constexpr size_t HEADER_SIZE = 100;
constexpr size_t APP_ID_OFFSET = 68;

PrefsPlace Found(PrefsPlace::Kind kind, std::string what) {
    PrefsPlace place;
    place.kind = kind;
    place.what = std::move(what);
    return place;
}

std::string NotAFileName(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// Text is what a person would most likely have put there; anything else is just "a file".
bool LooksLikeText(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; i++)
        if (bytes[i] == 0 || (bytes[i] < 0x20 && bytes[i] != '\n' && bytes[i] != '\r' && bytes[i] != '\t'))
            return false;
    return true;
}

uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The mark as the write-ahead log has it: a store whose first commits were never copied back into the
// file (the game was killed) has its marked first page only in the log.
uint32_t AppIdInLog(const std::filesystem::path& path) {
    int fd = open((path.string() + "-wal").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    uint32_t appId = 0;
    unsigned char header[32];
    if (pread(fd, header, sizeof header, 0) == sizeof header && (Big32(header) & ~1u) == 0x377f0682u) {
        uint32_t pageSize = Big32(header + 8);
        if (pageSize >= 512 && pageSize <= 65536) {
            off_t offset = sizeof header;
            unsigned char frame[24 + HEADER_SIZE];
            // Frames of an earlier round of the log carry other salts and no longer count.
            while (pread(fd, frame, sizeof frame, offset) == static_cast<ssize_t>(sizeof frame) &&
                   std::memcmp(frame + 8, header + 16, 8) == 0) {
                if (Big32(frame) == 1)
                    appId = Big32(frame + 24 + APP_ID_OFFSET);
                offset += 24 + pageSize;
            }
        }
    }
    close(fd);
    return appId;
}

} // namespace

PrefsPlace PrefsPlace::Inspect(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return Found(Kind::Absent, "");
        return Found(Kind::Unreadable, std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode))
        return Found(Kind::NotAFile, NotAFileName(info.st_mode));
    if (info.st_size == 0)
        return Found(Kind::Empty, "an empty file");
    // O_NONBLOCK: a file that turned into a pipe since the look above must not hang the start.
    int fd = open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Found(Kind::Unreadable, std::strerror(errno));
    unsigned char header[HEADER_SIZE] = {};
    ssize_t got = pread(fd, header, sizeof header, 0);
    int readError = errno;
    close(fd);
    if (got < 0)
        return Found(Kind::Unreadable, std::strerror(readError));
    size_t size = static_cast<size_t>(got);
    bool magic = size >= sizeof SQLITE_MAGIC && std::memcmp(header, SQLITE_MAGIC, sizeof SQLITE_MAGIC) == 0;
    bool cutInMagic =
        size >= sizeof SQLITE_MAGIC - 1 && size < sizeof SQLITE_MAGIC && std::memcmp(header, SQLITE_MAGIC, size) == 0;
    if (!magic && !cutInMagic)
        return Found(Kind::Foreign, LooksLikeText(header, size) ? "a text file" : "a file that is not a database");
    if (size < HEADER_SIZE || cutInMagic) {
        PrefsPlace place = Found(Kind::Foreign, "a database cut short in its header");
        place.sqliteHeader = true;
        return place;
    }
    uint32_t appId = Big32(header + APP_ID_OFFSET);
    if (appId != PREFS_APP_ID)
        appId = AppIdInLog(path);
    PrefsPlace place =
        appId == PREFS_APP_ID ? Found(Kind::Store, "") : Found(Kind::Foreign, "another program's database");
    place.sqliteHeader = true;
    return place;
}
