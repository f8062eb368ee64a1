/*
 * Joins renderers that stand still into one world-space mesh for each static group, material and
 * shadow setting. Update drives it: members that changed are taken out, dead batches are dropped,
 * the remaining renderers are considered, and each batch touched gets its index list rebuilt once.
 * A renderer waits as a candidate until it has kept its versions from one Update to the next, then
 * Join bakes its vertices. Leaving takes away only its indices, so it can return cheaply. The
 * lists batches, bakedIndices, dirty and grown share one numbering and must grow and shrink
 * together.
 */
#include "engine/render/StaticBatches.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Exactly one material is required, since a batch is drawn with one; a negative staticGroup keeps
// a renderer out altogether.
bool StaticBatches::Batchable(const MeshRenderer& r) {
    if (r.staticGroup < 0 || !r.IsListed() || r.IsDestroyRequested() || !r.mesh || r.mesh->indices.empty() ||
        r.GetMaterialCount() != 1)
        return false;
    const Material* m = r.GetSharedMaterial().get();
    // See-through surfaces are sorted far to near each frame and the arc mode throws fragments away.
    return m && m->renderMode == RenderMode::Opaque && m->shader != ShaderKind::Arc;
}

// True while the baked copy still shows what the renderer would draw itself. Shadow setting and
// material are compared with the batch, because they are part of its key.
bool StaticBatches::AsJoined(const Member& m, const MeshRenderer& r) const {
    const Batch& b = batches[m.batch];
    return r.GetTransform()->GetVersion() == m.transformVersion && r.mesh.get() == m.mesh &&
           r.GetMaterialsVersion() == m.materialsVersion && r.castShadows == b.castShadows && Batchable(r) &&
           r.GetSharedMaterial() == b.material;
}

// The second test guards against a new renderer at the address of a destroyed one, which memberOf
// may still list.
bool StaticBatches::Holds(const MeshRenderer* renderer) const {
    auto it = memberOf.find(renderer);
    if (it == memberOf.end())
        return false;
    const Member& m = members[it->second];
    return m.in && m.renderer.Get() == renderer;
}

void StaticBatches::CheckMembers() {
    for (Member& m : members) {
        if (!m.in)
            continue;
        MeshRenderer* r = m.renderer.Get();
        if (r && AsJoined(m, *r))
            continue;
        m.in = false;
        // A renderer that is gone or has moved is out for good, as its baked vertices no longer
        // fit. If only its look changed, moved stays false and Consider may take it back.
        m.moved = !r || r->GetTransform()->GetVersion() != m.transformVersion;
        dirty[m.batch] = true;
        changed.push_back(m.bounds);
        membersChanged = true;
    }
}

// Called for each renderer with a static group at every Update. The first call notes the versions,
// a later one joins if they held: transform version 7 and then 7 again joins, while 7 and then 8
// marks the candidate as moved.
void StaticBatches::Consider(MeshRenderer& r) {
    auto known = memberOf.find(&r);
    if (known != memberOf.end()) {
        Member& m = members[known->second];
        if (m.renderer.Get() == &r) {
            if (m.in || m.moved)
                return;
            // Out since its look changed: back in once it is as it was when it joined and has kept
            // its materials for a frame.
            if (r.GetMaterialsVersion() != m.materialsVersion && r.GetTransform()->GetVersion() == m.transformVersion) {
                // Overwrites the version noted at joining: if that was 3 and is now 5, this call
                // stores 5 and waits, and the next passes AsJoined if it still reads 5 and the
                // batch's material is back.
                m.materialsVersion = r.GetMaterialsVersion();
                return;
            }
            if (AsJoined(m, r)) {
                m.in = true;
                dirty[m.batch] = true;
                changed.push_back(m.bounds);
                membersChanged = true;
            } else if (r.GetTransform()->GetVersion() != m.transformVersion) {
                m.moved = true;
            }
            return;
        }
        memberOf.erase(known); // a destroyed renderer's address, taken by a new one
    }
    uint64_t transformVersion = r.GetTransform()->GetVersion();
    auto it = candidates.find(&r);
    if (it == candidates.end() || it->second.renderer.Get() != &r) {
        candidates[&r] = Candidate{Ref<MeshRenderer>(&r), transformVersion, r.GetMaterialsVersion(), false};
        return;
    }
    Candidate& c = it->second;
    // The entry stays in the map on purpose: erased, the renderer would count as new and could
    // join at its next pause.
    if (c.moved)
        return;
    if (c.transformVersion != transformVersion) {
        c.moved = true;
        return;
    }
    if (c.materialsVersion != r.GetMaterialsVersion() || !Batchable(r)) {
        c.materialsVersion = r.GetMaterialsVersion();
        return;
    }
    candidates.erase(it);
    Join(r);
}

// Appends the renderer's vertices, in world space, to the batch of its key, making that batch if
// needed. The indices go to bakedIndices; the mesh receives them in Refresh.
void StaticBatches::Join(MeshRenderer& r) {
    Key key{r.staticGroup, r.GetSharedMaterial().get(), r.castShadows};
    auto found = batchOf.find(key);
    size_t b = 0;
    if (found == batchOf.end()) {
        b = batches.size();
        Batch batch;
        batch.group = r.staticGroup;
        batch.material = r.GetSharedMaterial();
        batch.castShadows = r.castShadows;
        batch.mesh = std::make_shared<Mesh>();
        batches.push_back(std::move(batch));
        bakedIndices.emplace_back();
        dirty.push_back(false);
        grown.push_back(false);
        batchOf.emplace(key, b);
        // Rises whenever the list of batches changes, so that batch numbers kept elsewhere can be
        // recognised as stale.
        layoutVersion++;
    } else {
        b = found->second;
    }
    const Mesh& source = *r.mesh;
    Mesh& target = *batches[b].mesh;
    const Matrix4x4& model = r.GetTransform()->LocalToWorldMatrix();
    const glm::mat3 turn(model);
    // Shifts the source's indices past the vertices already there: with 100 in the batch, source
    // index 2 becomes 102.
    uint32_t base = static_cast<uint32_t>(target.positions.size());
    for (size_t i = 0; i < source.positions.size(); i++) {
        target.positions.push_back(Vector3(model * Vector4(source.positions[i], 1.0f)));
        // Missing attributes are filled in to keep the four arrays equally long. A zero normal is
        // fine for the surface shader, which then turns the face to the camera.
        target.normals.push_back(i < source.normals.size() ? turn * source.normals[i] : Vector3{0.0f});
        target.colors.push_back(i < source.colors.size() ? source.colors[i] : Colors::white);
        target.uvs.push_back(i < source.uvs.size() ? source.uvs[i] : Vector2{0.0f});
    }
    std::vector<uint32_t>& baked = bakedIndices[b];
    Member m;
    m.renderer = Ref<MeshRenderer>(&r);
    m.batch = b;
    m.firstIndex = static_cast<uint32_t>(baked.size());
    for (int s = 0; s < source.GetSubMeshCount(); s++) {
        Mesh::SubMesh sub = source.GetSubMesh(s);
        for (uint32_t i = sub.firstIndex; i < sub.firstIndex + sub.indexCount && i < source.indices.size(); i++)
            baked.push_back(base + source.indices[i]);
    }
    // Counted from what was copied, since a submesh reaching past the end of the index list is cut
    // short.
    m.indexCount = static_cast<uint32_t>(baked.size()) - m.firstIndex;
    m.transformVersion = r.GetTransform()->GetVersion();
    m.materialsVersion = r.GetMaterialsVersion();
    m.mesh = r.mesh.get();
    m.bounds = TransformBounds(source.GetBounds(), model);
    m.in = true;
    memberOf[&r] = members.size();
    members.push_back(std::move(m));
    dirty[b] = grown[b] = true;
    changed.push_back(members.back().bounds);
    membersChanged = true;
}

// Rebuilds the index list from the members that are in. Vertices of the others stay in the mesh,
// but nothing refers to them.
void StaticBatches::Refresh(size_t b) {
    Batch& batch = batches[b];
    Mesh& mesh = *batch.mesh;
    const std::vector<uint32_t>& baked = bakedIndices[b];
    mesh.indices.clear();
    batch.members = 0;
    batch.parts.clear();
    std::vector<const Member*> in;
    for (const Member& m : members)
        if (m.batch == b && m.in)
            in.push_back(&m);
    // Row by row of 8 m cells: what a view leaves in sight then lies in a few runs.
    auto cell = [](const Member* m) {
        Vector3 c = m->bounds.Center();
        return std::pair{std::floor(c.z / 8.0f), std::floor(c.x / 8.0f)};
    };
    // A centre at x -3, z 17 falls in row 2, column -1. The stable sort keeps members of one cell
    // in joining order.
    std::stable_sort(in.begin(), in.end(), [&](const Member* a, const Member* c) { return cell(a) < cell(c); });
    bool first = true;
    for (const Member* mp : in) {
        const Member& m = *mp;
        batch.parts.push_back(Batch::Part{static_cast<uint32_t>(mesh.indices.size()), m.indexCount, m.bounds});
        mesh.indices.insert(mesh.indices.end(), baked.begin() + m.firstIndex,
                            baked.begin() + m.firstIndex + m.indexCount);
        batch.bounds = first
                           ? m.bounds
                           : Bounds{glm::min(batch.bounds.min, m.bounds.min), glm::max(batch.bounds.max, m.bounds.max)};
        first = false;
        batch.members++;
    }
    // Only Join adds vertices; when members merely left or came back, the indices alone have
    // changed.
    if (grown[b])
        mesh.MarkChanged();
    else
        mesh.MarkIndicesChanged();
    dirty[b] = grown[b] = false;
}

void StaticBatches::DropEmptyBatches() {
    // A batch none of whose members can come back belongs to a level that is gone, or was eaten up.
    std::vector<bool> alive(batches.size(), false);
    for (const Member& m : members)
        if (!m.moved && m.renderer.Get())
            alive[m.batch] = true;
    if (std::all_of(alive.begin(), alive.end(), [](bool a) { return a; }))
        return;
    std::vector<size_t> newIndex(batches.size(), SIZE_MAX);
    size_t kept = 0;
    for (size_t b = 0; b < batches.size(); b++) {
        if (!alive[b])
            continue;
        // With batches 0 and 2 alive and 1 dead, newIndex reads 0, SIZE_MAX, 1, and batch 2 moves
        // down to slot 1.
        newIndex[b] = kept;
        if (kept != b) {
            batches[kept] = std::move(batches[b]);
            bakedIndices[kept] = std::move(bakedIndices[b]);
            dirty[kept] = dirty[b];
            grown[kept] = grown[b];
        }
        kept++;
    }
    batches.resize(kept);
    bakedIndices.resize(kept);
    dirty.resize(kept);
    grown.resize(kept);
    // Must run before the renumbering below, as it looks members up by their old batch number.
    std::erase_if(members, [&](const Member& m) { return newIndex[m.batch] == SIZE_MAX; });
    // Both maps hold positions in lists that have just shifted, so they are built anew.
    memberOf.clear();
    for (size_t i = 0; i < members.size(); i++) {
        members[i].batch = newIndex[members[i].batch];
        if (const MeshRenderer* r = members[i].renderer.Get())
            memberOf[r] = i;
    }
    batchOf.clear();
    for (size_t b = 0; b < batches.size(); b++)
        batchOf.emplace(Key{batches[b].group, batches[b].material.get(), batches[b].castShadows}, b);
    layoutVersion++;
}

bool StaticBatches::Update() {
    changed.clear();
    membersChanged = false;
    // Runs before Consider, so that a member whose look changed is already out when Consider
    // decides on its return.
    CheckMembers();
    if (membersChanged)
        DropEmptyBatches();
    for (MeshRenderer* r : MeshRenderer::All())
        if (r->staticGroup >= 0)
            Consider(*r);
    std::erase_if(candidates, [](const auto& entry) { return !entry.second.renderer.Get(); });
    for (size_t b = 0; b < batches.size(); b++)
        if (dirty[b])
            Refresh(b);
    return membersChanged;
}

void StaticBatches::Clear() {
    // The version rises instead of restarting, so state tied to the old batches cannot match by
    // chance.
    if (!batches.empty())
        layoutVersion++;
    batches.clear();
    bakedIndices.clear();
    batchOf.clear();
    members.clear();
    memberOf.clear();
    // Forgetting the candidates also forgets which ones had moved, so those may join again.
    candidates.clear();
    changed.clear();
    dirty.clear();
    grown.clear();
}
