/*
 * Checks that navigation meshes kept as files give the same answers as freshly built ones, and
 * that unusable files or folders lead to a build. The tests ask the cache for the same small
 * ground again and again, clearing its memory to imitate a new run, and read its build and load
 * counters to see where a mesh came from. The cache and its counters are shared by the whole
 * process, so tests compare counter differences and reset the folder when done.
 */
#include "NavFixture.h"

#include "engine/nav/NavMeshCache.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Gives equal geometry on each call, so repeated requests count as the same inputs to the cache.
NavMeshGeometry Town() {
    NavMeshGeometry g = Floor(30);
    g.AddBox({5, 1, 5}, {4, 2, 4});
    g.AddBox({-12, 1, 3}, {3, 2, 9});
    return g;
}

std::string Bytes(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk; a file that can't be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path OnlyFile(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // An empty path stands for both no file and several, so a stray extra file fails the check as
    // well.
    return files.size() == 1 ? files.front() : std::filesystem::path{};
}

// Two meshes that answer every query alike: the same polygons, points and paths.
void ExpectSameAnswers(const NavMesh& a, const NavMesh& b) {
    EXPECT_EQ(a.TileData(), b.TileData());
    EXPECT_EQ(a.BoundsMin(), b.BoundsMin());
    EXPECT_EQ(a.BoundsMax(), b.BoundsMax());
    // Nine values per axis, -28 to 28 in steps of 7, give 81 sample points over the floor and
    // around the boxes.
    for (float x = -28.0f; x <= 28.0f; x += 7.0f)
        for (float z = -28.0f; z <= 28.0f; z += 7.0f) {
            NavMeshLocation pa = a.SamplePosition({x, 3, z}, {2, 10, 2}), pb = b.SamplePosition({x, 3, z}, {2, 10, 2});
            EXPECT_EQ(pa.polygon, pb.polygon) << x << "," << z;
            EXPECT_EQ(pa.position, pb.position) << x << "," << z;
        }
    // The two ends lie on opposite sides of both boxes, so the straight line is blocked and the
    // paths compared have to go round.
    NavMeshLocation fromA = a.SamplePosition({-25, 0, 5}, {1, 5, 1}), toA = a.SamplePosition({20, 0, 6}, {1, 5, 1});
    NavPath pathA = a.FindPath(fromA, toA);
    NavPath pathB = b.FindPath(b.SamplePosition({-25, 0, 5}, {1, 5, 1}), b.SamplePosition({20, 0, 6}, {1, 5, 1}));
    EXPECT_EQ(pathA.status, NavPathStatus::Complete);
    EXPECT_EQ(pathA.polygons, pathB.polygons);
    EXPECT_EQ(pathA.end, pathB.end);
}

// Each test keeps meshes in its own folder and leaves the cache as the other tests expect it.
struct FolderCache {
    // The destructor's body runs before this member is destroyed, so the cache lets go of the
    // folder while it still exists.
    TempFolder folder;
    FolderCache() {
        // A mesh still in memory from another test would answer the request without any file being
        // written or read.
        NavMeshCache::Clear();
        NavMeshCache::SetFolder(folder.path);
    }
    ~FolderCache() {
        NavMeshCache::Clear();
        NavMeshCache::SetFolder({});
    }
};

} // namespace

TEST(NavMeshFiles, AMeshKeptByOneRunIsLoadedByTheNextAndAnswersAlike) {
    FolderCache cache;
    std::string error;
    int builds = NavMeshCache::BuildCount(), loads = NavMeshCache::LoadCount();
    std::shared_ptr<NavMesh> built = NavMeshCache::GetOrBuild(Town(), {}, error);
    ASSERT_TRUE(built) << error;
    EXPECT_EQ(NavMeshCache::BuildCount() - builds, 1);
    ASSERT_FALSE(OnlyFile(cache.folder.path).empty()) << "one file kept";

    NavMeshCache::Clear(); // the next run
    std::shared_ptr<NavMesh> loaded = NavMeshCache::GetOrBuild(Town(), {}, error);
    ASSERT_TRUE(loaded) << error;
    // The first mesh is still held by this test, so a different pointer proves that a new object
    // was made.
    EXPECT_NE(loaded, built);
    EXPECT_EQ(NavMeshCache::BuildCount() - builds, 1) << "not built again";
    EXPECT_EQ(NavMeshCache::LoadCount() - loads, 1);
    ExpectSameAnswers(*built, *loaded);

    // Other settings are other inputs: built, not taken from the file of the first.
    NavMeshBuildSettings finer;
    finer.cellSize = 0.25f;
    ASSERT_TRUE(NavMeshCache::GetOrBuild(Town(), finer, error)) << error;
    EXPECT_EQ(NavMeshCache::BuildCount() - builds, 2);
}

TEST(NavMeshFiles, AFileDamagedOrOfOtherInputsIsBuiltAgainAndReplaced) {
    FolderCache cache;
    std::string error;
    std::shared_ptr<NavMesh> reference = NavMeshCache::GetOrBuild(Town(), {}, error);
    ASSERT_TRUE(reference) << error;
    // Taken while the folder holds a single file; the second ground below adds another, and
    // OnlyFile would then return an empty path.
    std::filesystem::path file = OnlyFile(cache.folder.path);
    std::string good = Bytes(file);
    // Keeps the cuts and offsets used below inside the file, such as 40 bytes before its end.
    ASSERT_GT(good.size(), 200u);

    // A file kept for another ground, under this ground's name.
    NavMeshGeometry other = Floor(12);
    ASSERT_TRUE(NavMeshCache::GetOrBuild(other, {}, error)) << error;
    std::string foreign;
    for (const auto& entry : std::filesystem::directory_iterator(cache.folder.path))
        if (entry.path() != file)
            foreign = Bytes(entry.path());
    ASSERT_FALSE(foreign.empty());

    auto flipped = [&](size_t at) {
        std::string s = good;
        // XOR with a nonzero value changes the byte whatever it was, so each flipped copy really
        // differs from the good file.
        s[at] = static_cast<char>(s[at] ^ 0x5a);
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the tile", good.substr(0, good.size() - 7)},
        {"a byte more", good + "x"},
        {"not ours", flipped(0)},
        {"another version", flipped(8)},
        {"a tile byte changed", flipped(good.size() - 40)},
        {"another ground's file", foreign},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before the cache reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        // Without this the mesh from the previous round would be served from memory and the
        // damaged file never looked at.
        NavMeshCache::Clear();
        int builds = NavMeshCache::BuildCount(), loads = NavMeshCache::LoadCount();
        std::shared_ptr<NavMesh> mesh = NavMeshCache::GetOrBuild(Town(), {}, error);
        ASSERT_TRUE(mesh) << c.name << ": " << error;
        EXPECT_EQ(NavMeshCache::BuildCount() - builds, 1) << c.name;
        // A file that was opened but rejected does not count as a load.
        EXPECT_EQ(NavMeshCache::LoadCount() - loads, 0) << c.name;
        ExpectSameAnswers(*reference, *mesh);
        // Byte equality also shows that building the same ground twice writes the same file, and
        // it leaves a good file for the next case to damage.
        EXPECT_EQ(Bytes(file), good) << c.name << ": the file is written again";
    }
}

TEST(NavMeshFiles, AFolderThatCannotBeWrittenStillGivesTheMeshAndLeavesNothingBehind) {
    Harness h;
    TempFolder scratch;
    std::string blocker = scratch.Write("not-a-folder", "x"); // a file where the folder should go
    NavMeshCache::Clear();
    // A path below a regular file can't be created as a folder, so keeping the mesh has to fail.
    NavMeshCache::SetFolder(std::filesystem::path(blocker) / "navmesh");
    std::string error;
    int builds = NavMeshCache::BuildCount();
    std::shared_ptr<NavMesh> mesh = NavMeshCache::GetOrBuild(Town(), {}, error);
    std::shared_ptr<NavMesh> again = NavMeshCache::GetOrBuild(Town(), {}, error);
    // The cache is reset by hand before the first ASSERT, which would leave the test at once on
    // failure and pass the bad folder on to later tests.
    NavMeshCache::Clear();
    NavMeshCache::SetFolder({});
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(again, mesh) << "still kept for this run";
    EXPECT_EQ(NavMeshCache::BuildCount() - builds, 1);
    EXPECT_TRUE(h.log.ContainsSubstring("Navigation mesh not kept in"));
    // The single entry is the blocking file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path), {}), 1) << "no partial file left";
}
