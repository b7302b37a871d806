/*
 * Turns a finger stroke into rotated quad stamps and later into one combined mesh. While points
 * are appended, GenerateStamps asks PositionsAfter for the places not yet stamped and PlaceStamp
 * makes an object for each; the stamped length and the stamp count carry over between calls, so a
 * growing stroke continues where it stopped. Merge ignores both and recomputes the whole stroke
 * from Points, so the points must still be there when it runs. Scene objects are removed by Merge
 * and Destroy, not by the destructor.
 */
#include "classroom/activities/tracing/MathDrawingNumberLine.h"

#include <string>
#include <utility>

#include "framework/math/geometry/GeometryUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

namespace {

Ref<Platform::MeshRenderer> MeshObject(const std::string& name, const Ref<Platform::Mesh>& mesh,
                                       const Ref<Platform::Material>& material) {
  const Ref<Platform::GameObject> object = Platform::GameObject::Create(name);
  object->AddComponent<Platform::MeshFilter>()->SetSharedMesh(mesh);
  const Ref<Platform::MeshRenderer> renderer = object->AddComponent<Platform::MeshRenderer>();
  renderer->SetSharedMaterial(material);
  renderer->SetSortingOrder(0);
  return renderer;
}

// Destroys the whole game object, since destroying the renderer alone would leave its object and
// mesh filter in the scene. An empty reference is accepted, so Merge can call this before a merged
// renderer exists.
void DestroyObjectOf(const Ref<Platform::MeshRenderer>& renderer) {
  if (renderer) Platform::Object::Destroy(renderer->GameObject());
}

}  // namespace

MathDrawingNumberLine::MathDrawingNumberLine(std::int32_t index, Ref<Platform::Transform> parent,
                                             float width, float pointStep,
                                             Ref<Platform::Material> material)
    : _index(index),
      _parent(std::move(parent)),
      _width(width),
      _pointStep(pointStep),
      _material(std::move(material)) {}

// Runs no scene cleanup: the stamps, the merged object and its mesh stay until Destroy() is
// called.
MathDrawingNumberLine::~MathDrawingNumberLine() = default;

float MathDrawingNumberLine::StampAngle(std::int32_t k) {
  // Unsigned arithmetic wraps like the 32-bit integers the angles were authored with.
  const auto square = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
  // k = 1 gives 10000 mod 360 = 280 and k = 2 gives 40000 mod 360 = 40. From k = 464 the product
  // passes the signed range: 2152960000 wraps to -2142007296, and the angle is -96.
  const auto product = static_cast<std::int32_t>(square * 10000u);
  return static_cast<float>(product % 360);
}

Ref<Platform::Mesh> MathDrawingNumberLine::QuadMesh() {
  return Quarn::Engine::GeometryUtil::QuadOne();
}

std::vector<Vector2> MathDrawingNumberLine::PositionsAfter(float& fromLength) const {
  std::vector<Vector2> result;
  // A step of zero or less would never let `next` reach `end`, so the loop below could not finish.
  if (_pointStep <= 0.0f || Points.size() < 2) return result;
  float start = 0.0f;
  for (std::size_t i = 1; i < Points.size(); ++i) {
    const Vector2& a = Points[i - 1];
    const Vector2& b = Points[i];
    const float end = start + (b - a).Magnitude();
    float next = fromLength + _pointStep;
    // With points (0,0), (10,0) and step 4, a length of 0 gives x = 4 and x = 8 and leaves
    // fromLength at 8. After (20,0) is added, the next call gives 12 and 16; 20 is left out
    // because the comparison is strict. A repeated point has no length and yields nothing, so the
    // division below never meets a zero.
    while (end > next) {
      fromLength = next;
      const float t = (next - start) / (end - start);
      result.push_back(a + (b - a) * t);
      next += _pointStep;
    }
    start = end;
  }
  return result;
}

void MathDrawingNumberLine::PlaceStamp(const Vector2& point) {
  const Ref<Platform::MeshRenderer> stamp = MeshObject("Point", QuadMesh(), _material);
  const Ref<Platform::Transform> transform = stamp->Transform();
  // The parent is set first, because the position that follows is in world space while scale and
  // rotation are relative to that parent.
  transform->SetParent(_parent, true);
  transform->SetPosition({point.x, point.y, 0.0f});
  transform->SetLocalScale({_width, _width, _width});
  transform->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, StampAngle(_stampsCount)));
  _stamps.push_back(stamp);
  ++_stampsCount;
}

void MathDrawingNumberLine::GenerateStamps() {
  // The first point of the stroke is never among these positions. For the live angles to match
  // those of Merge, which gives that point number 0, PlaceStamp has to be called for it
  // beforehand.
  for (const Vector2& point : PositionsAfter(_stampedLength)) PlaceStamp(point);
}

void MathDrawingNumberLine::Merge() {
  std::vector<Vector2> positions;
  if (!Points.empty()) positions.push_back(Points.front());
  // A local length starting at zero walks the entire stroke again and leaves _stampedLength
  // untouched.
  float length = 0.0f;
  for (const Vector2& point : PositionsAfter(length)) positions.push_back(point);

  const Vector3 scale{_width, _width, _width};
  std::vector<Platform::CombineInstance> quads;
  quads.reserve(positions.size());
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const Vector3 world{positions[k].x, positions[k].y, 0.0f};
    // The merged object sits under the parent without rotation or scaling of its own, so the quads
    // have to be expressed in the parent's space.
    const Vector3 local = _parent ? _parent->InverseTransformPoint(world) : world;
    const auto turn =
        Platform::Quaternion::Euler(0.0f, 0.0f, StampAngle(static_cast<std::int32_t>(k)));
    quads.push_back({QuadMesh(), 0, Platform::Matrix4x4::TRS(local, turn, scale)});
  }
  const Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  mesh->CombineMeshes(quads, true, true);

  DestroyObjectOf(_merged);
  // The combined mesh belongs to this stroke and is destroyed separately from the object that
  // shows it. The quad from QuadMesh is shared and must not be destroyed here.
  if (_mergedMesh) Platform::Object::Destroy(_mergedMesh);
  _mergedMesh = mesh;
  _merged = MeshObject("Drawline batched " + std::to_string(_index), mesh, _material);
  const Ref<Platform::Transform> transform = _merged->Transform();
  transform->SetParent(_parent, false);
  transform->SetLocalPosition({0.0f, 0.0f, 2.0f});
  transform->SetLocalRotation(Platform::Quaternion::Identity());
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});

  for (const Ref<Platform::MeshRenderer>& stamp : _stamps) DestroyObjectOf(stamp);
  _stamps.clear();
}

void MathDrawingNumberLine::Destroy() {
  for (const Ref<Platform::MeshRenderer>& stamp : _stamps) DestroyObjectOf(stamp);
  _stamps.clear();
  DestroyObjectOf(_merged);
  _merged = {};
  if (_mergedMesh) Platform::Object::Destroy(_mergedMesh);
  _mergedMesh = {};
}

}  // namespace Velmoor::App::Classroom
