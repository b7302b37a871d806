#pragma once
// Mesh components: Rectangle fills its filter's mesh with one quad over _rectangle (uv over
// _uv); RoundDistortedRectangle with a sliced quad whose rows bow up by RoundShift at the centre;
// PolygonCollider2DMeshGenerator makes its filter's mesh from its polygon collider (when started,
// and every frame when asked to), releasing the mesh it made before; MeshVertexColorModifyer
// gives every vertex its colour whenever that changes.

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace Platform {
class Mesh;
class MeshFilter;
class PolygonCollider2D;
}  // namespace Platform

namespace Quarn::Components {

class Rectangle : public Platform::MonoBehaviour {
 public:
  Rectangle() = default;
  void Set(const Platform::Rect& rectangle);
  void Set(const Platform::Rect& rectangle, const Platform::Rect& uv);
  void Generate();

 protected:
  void Awake() override { Generate(); }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Rect _rectangle;
  Platform::Rect _uv{0.0f, 0.0f, 1.0f, 1.0f};
  Platform::Ref<Platform::MeshFilter> _meshFilter;
};

}  // namespace Quarn::Components

class RoundDistortedRectangle : public Platform::MonoBehaviour {
 public:
  RoundDistortedRectangle() = default;
  Platform::Rect rectangle;
  Platform::Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  float RoundShift = 0.0f;
  int HorizontalSlices = 5;
  int VerticalSlices = 5;
  void Generate();

 protected:
  void Awake() override { Generate(); }

 private:
  Platform::Ref<Platform::MeshFilter> _meshFilter;
};

namespace Velmoor::Lib::Effects {

class PolygonCollider2DMeshGenerator : public Platform::MonoBehaviour {
 public:
  PolygonCollider2DMeshGenerator() = default;
  Platform::Ref<Platform::PolygonCollider2D> Collider2D() const noexcept { return _collider2D; }
  Platform::Ref<Platform::MeshFilter> MeshFilter() const noexcept { return _meshFilter; }
  void RegenerateInvoke() { Regenerate(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  void Regenerate();

  bool Regenerate_ = false;  // the editor's button
  bool _updateMeshInRuntime = false;
  Platform::Ref<Platform::PolygonCollider2D> _collider2D;
  Platform::Ref<Platform::MeshFilter> _meshFilter;
  Platform::Ref<Platform::Mesh> _generated;
};

}  // namespace Velmoor::Lib::Effects

class MeshVertexColorModifyer : public Platform::MonoBehaviour {
 public:
  MeshVertexColorModifyer() = default;
  Platform::Color _vertexColor{1.0f, 1.0f, 1.0f, 1.0f};

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply();
  Platform::Color _lastColor{1.0f, 1.0f, 1.0f, 1.0f};
  Platform::Ref<Platform::MeshFilter> _meshFilter;
};
