/*
 * Keeps navigation meshes under a 64-bit key made from geometry, settings and builder version. A
 * request looks in the in-memory map, then in the folder if one is set, and builds when both miss.
 * A new build is offered to the folder, and loaded and built meshes alike enter the map. Trouble
 * with a file stays out of the caller's error, which is handed to the builder alone. Map, folder
 * and counters are shared by the whole process without a lock.
 */
#include "engine/nav/NavMeshCache.h"

#include "engine/core/Debug.h"
#include "engine/core/UserFolder.h"
#include "engine/nav/NavMeshBuilder.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>
#include <unistd.h>

namespace {

// Raise whenever the builder's output for the same inputs changes, so that files of older builds are
// not taken for the new ones.
constexpr uint32_t BUILDER_VERSION = 1;
constexpr char MAGIC[8] = {'S', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};

std::map<uint64_t, std::shared_ptr<NavMesh>>& Meshes() {
    static std::map<uint64_t, std::shared_ptr<NavMesh>> meshes;
    return meshes;
}
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
int builds = 0;
int loads = 0;

// Passing an earlier result as hash continues from it, so several blocks chain into one value that
// depends on their order.
uint64_t Fnv(const void* data, size_t bytes, uint64_t hash = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) {
        hash ^= p[i];
        hash *= 1099511628211ull;
    }
    return hash;
}

uint64_t Key(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    // Settings are hashed as raw bytes, so a new field counts by itself, but the struct must stay
    // free of pointers and padding, whose bytes can differ between equal settings.
    unsigned char bytes[sizeof(NavMeshBuildSettings)];
    std::memcpy(bytes, &settings, sizeof(settings));
    uint64_t key = Fnv(bytes, sizeof(bytes), geometry.Hash());
    return Fnv(&BUILDER_VERSION, sizeof(BUILDER_VERSION), key);
}

// What a file holds before the tile's bytes. Everything is checked on reading: a file of other
// inputs, another version, cut short or damaged is not used.
struct FileHeader {
    // The struct is written as raw memory, so its field order and sizes are the file format; raise
    // BUILDER_VERSION when they change.
    char magic[8];
    uint32_t version;
    uint32_t settingsSize;
    uint64_t key;
    uint64_t vertexFloats, triangleInts;
    float boundsMin[3], boundsMax[3];
    uint64_t dataSize;
    uint64_t dataHash;
};

// Fills what the inputs determine, for Store to write and Load to compare with; bounds, dataSize
// and dataHash stay zero here.
FileHeader HeaderFor(uint64_t key, const NavMeshGeometry& geometry) {
    FileHeader h{};
    std::memcpy(h.magic, MAGIC, sizeof(MAGIC));
    h.version = BUILDER_VERSION;
    h.settingsSize = sizeof(NavMeshBuildSettings);
    h.key = key;
    h.vertexFloats = geometry.vertices.size();
    h.triangleInts = geometry.triangles.size();
    return h;
}

std::filesystem::path FileFor(uint64_t key) {
    char name[32];
    // Zero padding gives names one length: key 255 becomes 00000000000000ff.navmesh, 24
    // characters, which fits the buffer.
    std::snprintf(name, sizeof(name), "%016llx.navmesh", static_cast<unsigned long long>(key));
    return Folder() / name;
}

std::shared_ptr<NavMesh> Load(uint64_t key, const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    std::filesystem::path path = FileFor(key);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr; // not kept yet
    FileHeader expected = HeaderFor(key, geometry), h{};
    in.read(reinterpret_cast<char*>(&h), sizeof(h));
    // The size limit is tested before data is resized, and keeps the size within the int that
    // FromTileData casts it to.
    bool fits = in && std::memcmp(h.magic, expected.magic, sizeof(MAGIC)) == 0 && h.version == expected.version &&
                h.settingsSize == expected.settingsSize && h.key == key && h.vertexFloats == expected.vertexFloats &&
                h.triangleInts == expected.triangleInts && h.dataSize > 0 && h.dataSize < (uint64_t(1) << 31);
    std::vector<unsigned char> data;
    if (fits) {
        data.resize(h.dataSize);
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        fits = in && in.peek() == std::char_traits<char>::eof() && Fnv(data.data(), data.size()) == h.dataHash;
    }
    std::string error;
    std::shared_ptr<NavMesh> mesh;
    if (fits)
        mesh = NavMesh::FromTileData(data, settings, Vector3(h.boundsMin[0], h.boundsMin[1], h.boundsMin[2]),
                                     Vector3(h.boundsMax[0], h.boundsMax[1], h.boundsMax[2]), error);
    if (!mesh)
        Debug::Log("Navigation mesh file " + path.string() + " is not usable" + (error.empty() ? "" : ": " + error) +
                   "; building the mesh again");
    return mesh;
}

void Store(uint64_t key, const NavMeshGeometry& geometry, const NavMesh& mesh) {
    std::vector<unsigned char> data = mesh.TileData();
    if (data.empty())
        return;
    FileHeader h = HeaderFor(key, geometry);
    Vector3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    std::memcpy(h.boundsMin, &lo.x, sizeof(h.boundsMin));
    std::memcpy(h.boundsMax, &hi.x, sizeof(h.boundsMax));
    h.dataSize = data.size();
    h.dataHash = Fnv(data.data(), data.size());
    std::filesystem::path path = FileFor(key);
    // Written beside it and renamed into place, so that another run reading at the same moment finds
    // the whole file or none.
    std::filesystem::path partial = path;
    // The process id keeps two runs storing the same key from writing into one partial file.
    partial += ".part" + std::to_string(getpid());
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof(h));
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A failed open or write leaves the stream failed, so this one test covers them all. The
        // block's end closes the file before the rename.
        if (!out.flush())
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec)
        std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        Debug::Log("Navigation mesh not kept in " + Folder().string() + ": it could not be written");
    }
}

} // namespace

std::shared_ptr<NavMesh> NavMeshCache::GetOrBuild(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                                  std::string& error) {
    uint64_t key = Key(geometry, settings);
    auto found = Meshes().find(key);
    if (found != Meshes().end())
        return found->second;
    std::shared_ptr<NavMesh> mesh = Folder().empty() ? nullptr : Load(key, geometry, settings);
    if (mesh) {
        ++loads;
    } else {
        mesh = BuildNavMesh(geometry, settings, error);
        if (!mesh)
            return nullptr;
        ++builds;
        if (!Folder().empty())
            Store(key, geometry, *mesh);
    }
    // Failed builds have returned above, so no null enters the map and a later call tries again.
    Meshes()[key] = mesh;
    return mesh;
}

void NavMeshCache::SetFolder(const std::filesystem::path& folder) {
    // Meshes already in memory are found before the folder is consulted, so they are not written
    // to a folder set later.
    Folder() = folder;
}

std::filesystem::path NavMeshCache::DefaultFolder() {
    std::filesystem::path base = UserFolder("XDG_CACHE_HOME", ".cache");
    // An empty base is returned as it is: joined with navmesh it would become a relative path, and
    // SetFolder would switch files on in the working directory.
    return base.empty() ? base : base / "navmesh";
}

int NavMeshCache::BuildCount() {
    return builds;
}

int NavMeshCache::LoadCount() {
    return loads;
}

void NavMeshCache::Clear() {
    // Holders of a shared_ptr keep their mesh alive, and the build and load counts are not reset.
    Meshes().clear();
}
