// The bake of one NavMeshSurface: the ground faces of its colliders, less what other colliders
// raise over them, shrunk by the agent radius (NavMeshSurface.h has the rules).

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/detail/NavMeshData.h"
#include "platform/navigation/detail/PlanClipping.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/3d/MeshCollider.h"
#include "platform/physics/3d/Rigidbody.h"

namespace Platform::detail {

namespace {

constexpr int kRoundCorners = 16;

// One collected collider: where it stands in the plan, how high it reaches, its ground faces.
struct BakeSource {
  std::vector<PlanRing> footprint;
  std::int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;  // the footprint's plan box
  float bottom = 0;
  float top = 0;
  std::vector<GroundFace> faces;
};

bool FaceIsGround(const GroundFace& face, float minUp) {
  const Vector3 normal = Vector3::Cross(face.b - face.a, face.c - face.a);
  const float length = normal.Magnitude();
  return length > 1e-12f && normal.y / length >= minUp;
}

PlanRing PlanTriangle(const GroundFace& face) {
  PlanRing ring{ToPlan(face.a), ToPlan(face.b), ToPlan(face.c)};
  const double area = PlanArea2(ring);
  if (area == 0) return {};
  if (area < 0) std::swap(ring[1], ring[2]);
  return ring;
}

bool AllInPlanLimit(const std::vector<Vector3>& points) {
  return std::all_of(points.begin(), points.end(), [](const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.z) && InPlanLimit(p);
  });
}

// The triangles of a collider in world space, front faces wound clockwise seen from the front
// (as MeshCollider takes them); boxes give their twelve.
bool ColliderWorldTriangles(const Collider& collider, std::vector<Vector3>& corners,
                            std::vector<GroundFace>& triangles) {
  Ref<Transform> transform = collider.Transform();
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    const Vector3 half = box->Size() * 0.5f;
    for (int i = 0; i < 8; ++i)
      corners.push_back(transform->TransformPoint(
          box->Center() + Vector3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                  (i & 4) ? half.z : -half.z}));
    // Corner i has x from bit 0, y from bit 1, z from bit 2; each face as two triangles.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const Vector3 middle = transform->TransformPoint(box->Center());
    for (const auto& face : kFaces) {
      for (int half2 = 0; half2 < 2; ++half2) {
        GroundFace t{corners[face[0]], corners[face[1 + half2]], corners[face[2 + half2]]};
        // Outward, whatever the scale's signs did to the winding.
        const Vector3 normal = Vector3::Cross(t.b - t.a, t.c - t.a);
        if (Vector3::Dot(normal, (t.a + t.b + t.c) * (1.0f / 3.0f) - middle) < 0)
          std::swap(t.b, t.c);
        triangles.push_back(t);
      }
    }
    return true;
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
    for (const Vector3& v : mesh->Vertices()) corners.push_back(transform->TransformPoint(v));
    const std::vector<int>& indices = mesh->Triangles();
    const auto count = static_cast<int>(corners.size());
    bool broken = false;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) {
        broken = true;
        continue;
      }
      triangles.push_back({corners[static_cast<std::size_t>(a)],
                           corners[static_cast<std::size_t>(b)],
                           corners[static_cast<std::size_t>(c)]});
    }
    if (broken)
      Debug::LogError(
          "NavMeshSurface leaves out the triangles of a mesh collider whose indices "
          "lie outside its vertices.",
          &collider);
    return true;
  }
  return false;
}

bool MakeBakeSource(const Collider& collider, float minUp, BakeSource& source) {
  std::vector<Vector3> corners;
  std::vector<GroundFace> triangles;
  if (ColliderWorldTriangles(collider, corners, triangles)) {
    if (corners.empty()) return false;
    if (!AllInPlanLimit(corners)) {
      Debug::LogError("NavMeshSurface leaves out a collider beyond the planned area.", &collider);
      return false;
    }
    source.bottom = source.top = corners.front().y;
    for (const Vector3& c : corners) {
      source.bottom = std::min(source.bottom, c.y);
      source.top = std::max(source.top, c.y);
    }
    std::vector<PlanRing> pieces;
    for (const GroundFace& t : triangles) {
      PlanRing ring = PlanTriangle(t);
      if (ring.empty()) continue;
      if (FaceIsGround(t, minUp)) source.faces.push_back(t);
      pieces.push_back(std::move(ring));
    }
    source.footprint = PlanUnion(pieces);
  } else {
    // Spheres and capsules: round, no ground on them; their world box gives the reach.
    const Bounds bounds = collider.Bounds();
    if (!AllInPlanLimit({bounds.Min(), bounds.Max()})) return false;
    source.bottom = bounds.Min().y;
    source.top = bounds.Max().y;
    PlanRing ring = PlanEllipse(ToPlan(bounds.Center()), bounds.Extents().x * kPlanScale,
                                bounds.Extents().z * kPlanScale, kRoundCorners);
    if (!ring.empty()) source.footprint.push_back(std::move(ring));
  }
  if (source.footprint.empty()) return false;
  source.minX = source.maxX = source.footprint.front().front().x;
  source.minY = source.maxY = source.footprint.front().front().y;
  for (const PlanRing& ring : source.footprint)
    for (const PlanPoint& p : ring) {
      source.minX = std::min(source.minX, p.x);
      source.maxX = std::max(source.maxX, p.x);
      source.minY = std::min(source.minY, p.y);
      source.maxY = std::max(source.maxY, p.y);
    }
  return true;
}

std::vector<Ref<Collider>> CollectBakeColliders(const NavMeshSurface& surface) {
  std::vector<Ref<Collider>> found = surface.CollectObjects() == CollectObjects::Children
                                         ? surface.GetComponentsInChildren<Collider>()
                                         : Object::FindObjectsOfType<Collider>();
  std::vector<Ref<Collider>> kept;
  for (const Ref<Collider>& collider : found) {
    if (!collider || !collider->IsActiveAndEnabled() || collider->IsTrigger()) continue;
    const int layer = collider->GameObject()->Layer();
    if (layer < 0 || layer > 31 || (surface.LayerMask() & (1 << layer)) == 0) continue;
    // A body moves (a kinematic one by code): no ground and no wall to bake where it stands now.
    if (collider->AttachedRigidbody()) continue;
    kept.push_back(collider);
  }
  return kept;
}

// A setting as the bake uses it: a document may have set anything (the setters check theirs).
float BakeSetting(const NavMeshSurface& surface, const char* what, float value, float max,
                  float fallback) {
  if (std::isfinite(value) && value >= 0 && value <= max) return value;
  Debug::LogError(std::string("NavMeshSurface bakes with the default ") + what + " in place of " +
                      std::to_string(value) + ".",
                  &surface);
  return fallback;
}

}  // namespace

std::shared_ptr<const NavMeshData> BakeNavMesh(const NavMeshSurface& surface) {
  const float radius =
      BakeSetting(surface, "agent radius", surface.AgentRadius(), NavMeshSurface::MaxAgentSize,
                  NavMeshSurface::DefaultAgentRadius);
  const float height =
      BakeSetting(surface, "agent height", surface.AgentHeight(), NavMeshSurface::MaxAgentSize,
                  NavMeshSurface::DefaultAgentHeight);
  const float slope = BakeSetting(surface, "agent slope", surface.AgentSlope(), 90.0f,
                                  NavMeshSurface::DefaultAgentSlope);
  const float climb = BakeSetting(surface, "agent climb", surface.AgentClimb(),
                                  NavMeshSurface::MaxAgentSize, NavMeshSurface::DefaultAgentClimb);
  const float minUp = static_cast<float>(std::cos(slope * std::numbers::pi / 180.0)) - 1e-6f;
  std::vector<BakeSource> sources;
  for (const Ref<Collider>& collider : CollectBakeColliders(surface)) {
    BakeSource source;
    if (MakeBakeSource(*collider, minUp, source)) sources.push_back(std::move(source));
  }
  auto data = std::make_shared<NavMeshData>();
  data->agentRadius = radius;
  // Which collider rises over a ground face somewhere (NavMeshSurface.h): an obstacle. It offers
  // no ground of its own, and its footprint is cut from every ground face it overlaps, at any
  // height: seen from above, a rock's top or a floor high over it would fill its cut-out. The
  // faces are looked at from the lowest up, so that the top of a rock (an obstacle to the ground
  // below it) makes nothing above it an obstacle.
  struct FacePlan {
    PlanRing triangle;
    float low = 0, high = 0;
    std::int64_t minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  std::vector<std::vector<FacePlan>> plans(sources.size());
  struct FaceAt {
    float low;
    std::size_t source, face;
  };
  std::vector<FaceAt> order;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    for (const GroundFace& face : sources[s].faces) {
      FacePlan plan{PlanTriangle(face)};
      if (plan.triangle.empty()) continue;
      plan.low = std::min({face.a.y, face.b.y, face.c.y});
      plan.high = std::max({face.a.y, face.b.y, face.c.y});
      plan.minX = plan.maxX = plan.triangle[0].x;
      plan.minY = plan.maxY = plan.triangle[0].y;
      for (const PlanPoint& p : plan.triangle) {
        plan.minX = std::min(plan.minX, p.x);
        plan.maxX = std::max(plan.maxX, p.x);
        plan.minY = std::min(plan.minY, p.y);
        plan.maxY = std::max(plan.maxY, p.y);
      }
      order.push_back({plan.low, s, plans[s].size()});
      plans[s].push_back(std::move(plan));
    }
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const FaceAt& a, const FaceAt& b) { return a.low < b.low; });
  std::vector<char> obstacle(sources.size(), 0);
  for (const FaceAt& at : order) {
    if (obstacle[at.source]) continue;
    const FacePlan& plan = plans[at.source][at.face];
    for (std::size_t o = 0; o < sources.size(); ++o) {
      const BakeSource& other = sources[o];
      if (o == at.source || other.top <= plan.high + climb || other.bottom >= plan.low + height)
        continue;
      if (other.maxX <= plan.minX || other.minX >= plan.maxX || other.maxY <= plan.minY ||
          other.minY >= plan.maxY)
        continue;
      obstacle[o] = 1;
    }
  }
  std::vector<PlanRing> ground;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (obstacle[s]) continue;
    data->faces.insert(data->faces.end(), sources[s].faces.begin(), sources[s].faces.end());
    for (FacePlan& plan : plans[s]) {
      std::vector<PlanRing> cut;
      for (std::size_t o = 0; o < sources.size(); ++o) {
        const BakeSource& other = sources[o];
        if (!obstacle[o] || other.maxX <= plan.minX || other.minX >= plan.maxX ||
            other.maxY <= plan.minY || other.minY >= plan.maxY)
          continue;
        cut.insert(cut.end(), other.footprint.begin(), other.footprint.end());
      }
      if (cut.empty()) {
        ground.push_back(std::move(plan.triangle));
        continue;
      }
      std::vector<PlanRing> left = PlanDifference({plan.triangle}, cut);
      ground.insert(ground.end(), std::make_move_iterator(left.begin()),
                    std::make_move_iterator(left.end()));
    }
  }
  data->ground = PlanOffset(PlanUnion(ground), -static_cast<double>(radius) * kPlanScale);
  if (data->ground.empty()) return nullptr;
  return data;
}

bool GroundHeight(const std::vector<GroundFace>& faces, float x, float z, float reference,
                  float& height) {
  bool found = false;
  for (const GroundFace& face : faces) {
    // Barycentric weights of (x, z) in the face seen from above.
    const double ax = face.a.x, az = face.a.z, bx = face.b.x, bz = face.b.z, cx = face.c.x,
                 cz = face.c.z;
    const double det = (bz - cz) * (ax - cx) + (cx - bx) * (az - cz);
    if (det == 0) continue;
    const double wa = ((bz - cz) * (x - cx) + (cx - bx) * (z - cz)) / det;
    const double wb = ((cz - az) * (x - cx) + (ax - cx) * (z - cz)) / det;
    const double wc = 1.0 - wa - wb;
    constexpr double kEdge = -1e-6;
    if (wa < kEdge || wb < kEdge || wc < kEdge) continue;
    const float y = static_cast<float>(wa * face.a.y + wb * face.b.y + wc * face.c.y);
    if (!found || std::abs(y - reference) < std::abs(height - reference)) {
      height = y;
      found = true;
    }
  }
  return found;
}

}  // namespace Platform::detail
