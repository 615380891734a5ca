// Contact points of a box body against static boxes: corners and edge crossings both ways.
#include "engine/physics/contact_finder.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// How a point that moved from 'from' to 'to' got into the box: through the face it crossed, or,
// when it was inside already (resting), through the nearest face.
bool Entry(const OrientedBox& box, const glm::vec3& from, const glm::vec3& to, glm::vec3& normal,
           float& depth) {
    const glm::vec3 path = to - from;
    const float length = glm::length(path);
    float along;
    if (length > 1e-6f && box.Raycast(from, path / length, length, along, normal)) {
        depth = glm::dot(from + path / length * along - to, normal);
        return true;
    }
    return box.Penetration(to, depth, normal);
}

void AddBodyPoints(const std::vector<OrientedBox>& boxes, const BodySweep& sweep,
                   std::vector<BodyContact>& contacts) {
    for (size_t i = 0; i < sweep.to.size(); ++i) {
        BodyContact deepest{sweep.to[i], glm::vec3(0.0f), -1.0f};
        for (const OrientedBox& box : boxes) {
            BodyContact c{sweep.to[i], glm::vec3(0.0f), 0.0f};
            if (Entry(box, sweep.from[i], sweep.to[i], c.normal, c.depth) && c.depth > deepest.depth) {
                deepest = c;
            }
        }
        if (deepest.depth >= 0.0f) contacts.push_back(deepest);
    }
}

// Corners of a static box poking into the body (an edge under a face, say): the body is pushed
// off them against its own face normal.
void AddPokingCorners(const OrientedBox& box, const BodySweep& sweep,
                      std::vector<BodyContact>& contacts) {
    for (const glm::vec3& corner : box.Corners()) {
        BodyContact c{corner, glm::vec3(0.0f), 0.0f};
        if (!Entry(sweep.box, sweep.StaticBefore(corner), corner, c.normal, c.depth)) continue;
        c.normal = -c.normal;
        contacts.push_back(c);
    }
}

// Where the edges of one box cross into the other: the corners of a face-on-face touch that
// neither box's own corners give. bodyEdges says whose edges they are.
void AddEdgeCrossings(const OrientedBox& edges, const OrientedBox& into, bool bodyEdges,
                      const BodySweep& sweep, std::vector<BodyContact>& contacts) {
    const auto corners = edges.Corners();
    for (const auto& edge : OrientedBox::Edges()) {
        const glm::vec3& a = corners[static_cast<size_t>(edge[0])];
        const glm::vec3& b = corners[static_cast<size_t>(edge[1])];
        float t0;
        float t1;
        if (!into.ClipSegment(a, b, t0, t1)) continue;
        // The ends lie on the other box's faces; the middle of the inside part tells which face
        // the edge came through, and how deep it is.
        const glm::vec3 middle = glm::mix(a, b, 0.5f * (t0 + t1));
        const glm::vec3 before = bodyEdges ? sweep.BodyBefore(middle) : sweep.StaticBefore(middle);
        BodyContact c{glm::vec3(0.0f), glm::vec3(0.0f), 0.0f};
        if (!Entry(into, before, middle, c.normal, c.depth)) continue;
        if (!bodyEdges) c.normal = -c.normal;
        for (float t : {t0, t1}) {
            if (t <= 0.0f || t >= 1.0f) continue;
            c.point = glm::mix(a, b, t);
            contacts.push_back(c);
        }
    }
}

}  // namespace

std::vector<BodyContact> ContactFinder::Find(PhysicsWorld& world, const Rigidbody& body,
                                             const BodySweep& sweep) {
    Aabb reach{sweep.from[0], sweep.from[0]};
    for (size_t i = 0; i < sweep.from.size(); ++i) {
        reach.min = glm::min(reach.min, glm::min(sweep.from[i], sweep.to[i]));
        reach.max = glm::max(reach.max, glm::max(sweep.from[i], sweep.to[i]));
    }
    reach.min -= glm::vec3(0.01f);
    reach.max += glm::vec3(0.01f);
    std::vector<OrientedBox> boxes;
    world.VisitStaticBoxes(reach, body.CollisionMask(), body.gameObject(),
                           [&](const OrientedBox& box) { boxes.push_back(box); });
    std::vector<BodyContact> contacts;
    AddBodyPoints(boxes, sweep, contacts);
    if (!sweep.hasBox) return contacts;
    for (const OrientedBox& box : boxes) {
        AddPokingCorners(box, sweep, contacts);
        AddEdgeCrossings(sweep.box, box, true, sweep, contacts);
        AddEdgeCrossings(box, sweep.box, false, sweep, contacts);
    }
    return contacts;
}

}  // namespace engine
