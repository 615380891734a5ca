// Gathering and grouping of the frame's draws.
#include "engine/render/render_queue.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/voxel_volume.h"

namespace engine {

const std::shared_ptr<Material>& RenderQueue::DefaultMaterial() {
    static const auto material = std::make_shared<Material>("Default");
    return material;
}

void RenderQueue::Build() {
    for (DrawBatch& batch : batches_) {
        batch.transforms.clear();
        spare_.push_back(std::move(batch.transforms));
    }
    batches_.clear();
    index_.clear();
    const Camera* camera = Camera::Main();
    occluders_.Begin(camera ? camera->transform().Position() : glm::vec3(0.0f),
                     camera ? camera->transform().Forward() : glm::vec3(0.0f, 0.0f, -1.0f),
                     camera ? camera->NearClipPlane() : 0.0f);
    // Stale walls are found again every so many builds, in every volume at once.
    const bool refresh = ++builds_ - refreshedAt_ >= kRefreshEvery;
    // The building first: it covers much of the screen, so depth testing then skips the shading
    // of the ground behind it.
    for (VoxelVolume* v : VoxelVolume::Visible()) {
        v->RebuildDirtyChunks();
        const glm::mat4 m = v->gameObject().transform().LocalToWorldMatrix();
        const auto& material = v->GetMaterial() ? v->GetMaterial() : DefaultMaterial();
        const glm::vec4 grid(v->Origin(), v->VoxelSize());
        if (camera && RenderSettings::OcclusionCulling() && !material->Transparent() &&
            AddOccluders(*v, m, *camera, refresh)) {
            refreshedAt_ = builds_;
        }
        for (const auto& chunk : v->ChunkMeshes()) {
            DrawBatch& batch = Add(chunk.mesh, material, m);
            batch.facing = chunk.facing;
            batch.voxelGrid = grid;
            batch.voxelGrain = v->Grain();
        }
    }
    const glm::vec3 eye = camera ? camera->transform().Position() : glm::vec3(0.0f);
    for (MeshRenderer* r : MeshRenderer::Visible()) {
        const glm::mat4 m = r->gameObject().transform().LocalToWorldMatrix();
        const auto& mesh = camera ? r->MeshFor(eye, m) : r->GetMesh();
        if (!mesh || mesh->Indices().empty()) continue;
        const auto& material = r->SharedMaterial() ? r->SharedMaterial() : DefaultMaterial();
        const auto key = std::make_pair(mesh->Id(), material->Id());
        if (auto it = index_.find(key); it != index_.end()) {
            batches_[it->second].transforms.push_back(m);
        } else {
            index_.emplace(key, batches_.size());
            DrawBatch& batch = Add(mesh, material, m);
            batch.facing = r->Facing();
            batch.facingSpread = r->FacingSpread();
        }
    }
    AddParticles();
}

bool RenderQueue::AddOccluders(VoxelVolume& volume, const glm::mat4& model, const Camera& camera, bool refresh) {
    // New voxels only add to the walls, so those found before still hold meanwhile.
    const bool refreshed = refresh && volume.SolidBoxesStale();
    if (refreshed) volume.RefreshSolidBoxes();
    const glm::vec3 origin = volume.Origin();
    const float size = volume.VoxelSize();
    // A wall out of view hides nothing in view: the line to anything shown lies in view.
    const ViewFrustum view(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (const CellBox& box : volume.SolidBoxes()) {
        const glm::vec3 lo = origin + glm::vec3(box.lo) * size, hi = origin + glm::vec3(box.hi) * size;
        if (view.Sees(lo, hi, model)) occluders_.AddSolidBox(model, lo, hi, 0.5f * size);
    }
    return refreshed;
}

bool RenderQueue::Shows(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view,
                        const glm::vec3& cameraPos) const {
    if (!MayShow(batch, model, view, cameraPos)) return false;
    // The building's own chunks stay: their faces behind the walls are what a pixel-wide crack
    // between two joined faces shows, rather than the sky.
    if (occluders_.Count() == 0 || batch.voxelGrid.w > 0.0f) return true;
    glm::vec3 centre, half;
    ViewFrustum::Place(batch.mesh->BoundsMin(), batch.mesh->BoundsMax(), model, centre, half);
    return !occluders_.Hides(centre, half);
}

// Quads already in world space, facing the main camera.
void RenderQueue::AddParticles() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const glm::vec3 right = camera->transform().Right(), up = camera->transform().Up();
    for (ParticleRenderer* p : ParticleRenderer::Visible()) {
        if (p->UpdateMesh(right, up)) Add(p->GetMesh(), p->GetMaterial(), glm::mat4(1.0f));
    }
}

DrawBatch& RenderQueue::Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                            const glm::mat4& m) {
    DrawBatch& batch = batches_.emplace_back(DrawBatch{mesh, material, {}});
    if (!spare_.empty()) {
        batch.transforms = std::move(spare_.back());
        spare_.pop_back();
    }
    batch.transforms.push_back(m);
    return batch;
}

bool RenderQueue::MayShow(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view,
                          const glm::vec3& cameraPos) {
    const glm::vec3 lo = batch.mesh->BoundsMin(), hi = batch.mesh->BoundsMax();
    if (!view.Sees(lo, hi, model)) return false;
    if (batch.facing == glm::vec3(0.0f)) return true;
    // Faces pointing along `facing` are seen from the front only from beyond the nearest of
    // their planes.
    const glm::vec3 local(glm::inverse(model) * glm::vec4(cameraPos, 1.0f));
    const glm::vec3 f = batch.facing;
    const glm::vec3 nearest(f.x > 0 ? lo.x : hi.x, f.y > 0 ? lo.y : hi.y, f.z > 0 ? lo.z : hi.z);
    const float ahead = glm::dot(f, local - nearest);
    if (batch.facingSpread <= 0.0f) return ahead > 0.0f;
    // A normal n = f + d with |d| <= spread sees the camera at most spread times the distance
    // more than f does.
    const glm::vec3 farthest = glm::max(glm::abs(local - lo), glm::abs(local - hi));
    return ahead + batch.facingSpread * glm::length(farthest) > 0.0f;
}

namespace {

// The world box (centre, half size) an instance sweeps along the sun down to floorY: around the
// instance and its copy where the sweep meets the floor. False for a sun from below.
bool ShadowReach(const DrawBatch& batch, const glm::mat4& model, const glm::vec3& sunDirection, float floorY,
                 glm::vec3& reachCentre, glm::vec3& reachHalf) {
    const glm::vec3 d = glm::normalize(sunDirection);
    if (d.y > -0.01f) return false;
    glm::vec3 centre, half;
    ViewFrustum::Place(batch.mesh->BoundsMin(), batch.mesh->BoundsMax(), model, centre, half);
    const float drop = std::max(centre.y - half.y - floorY, 0.0f);
    const glm::vec3 far = centre + d * (drop / -d.y);
    const glm::vec3 lo = glm::min(centre, far) - half, hi = glm::max(centre, far) + half;
    reachCentre = (lo + hi) * 0.5f;
    reachHalf = (hi - lo) * 0.5f;
    return true;
}

}  // namespace

bool RenderQueue::ShadowShows(const DrawBatch& batch, const glm::mat4& model, const ViewFrustum& view,
                              const glm::vec3& sunDirection, float floorY) const {
    glm::vec3 centre, half;
    if (!ShadowReach(batch, model, sunDirection, floorY, centre, half)) return true;
    // Whatever the shadow falls on lies in that box: hidden there, it is unseen.
    return view.SeesBox(centre, half) && !occluders_.Hides(centre, half);
}

bool RenderQueue::CasterBounds(glm::vec3& min, glm::vec3& max) const {
    bool any = false;
    for (const auto& batch : batches_) {
        if (!batch.material->CastsShadows()) continue;
        const glm::vec3 lo = batch.mesh->BoundsMin(), hi = batch.mesh->BoundsMax();
        for (const auto& m : batch.transforms) {
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                                      (corner & 4) ? hi.z : lo.z);
                const glm::vec3 p(m * glm::vec4(local, 1.0f));
                min = any ? glm::min(min, p) : p;
                max = any ? glm::max(max, p) : p;
                any = true;
            }
        }
    }
    return any;
}

}  // namespace engine
