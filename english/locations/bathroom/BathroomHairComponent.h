#pragma once
// A strand of hair (or a blob of cream) on the avatar: its sprite drawn as a grid mesh of 6 × 20
// cells (7 × 21 vertices, both faces) that bends every frame by its curl, `_curved` (0 combed
// to 2 fully curly): a curlier strand has more waves along its length. The rest vertices are
// kept; the mesh and its material are rebuilt only when the sprite or the shader changes
// (without a shader, "Unlit/Transparent Cutout").
//
// Content: a strand object holds this component, a MeshFilter and a MeshRenderer, and names its
// _sprite; _amplitude, _time, _periods, _angleDegrees and _curve (0 at the root to 1 at the tip;
// a straight 0 → 1 line when not authored) shape the bend.

#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Shader;
class Sprite;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class BathroomHairComponent : public Platform::MonoBehaviour {
 public:
  static constexpr int Columns = 6, Rows = 20;

  BathroomHairComponent() = default;

  void SetCurved(float value) noexcept { _curved = value; }
  float Curved() const noexcept { return _curved; }

  // The grid mesh of a sprite: (C + 1) × (R + 1) vertices over the sprite's rectangle and its uv
  // rectangle, bottom row first, left to right; four triangles a cell (both faces).
  static Platform::Ref<Platform::Mesh> CreateGridMesh(const Platform::Ref<Platform::Sprite>& sprite,
                                                      int columns, int rows);

  // Rebuilds the mesh and material from the sprite (Start does it, and a frame whose sprite or
  // shader changed).
  void Refresh();
  // Writes the bent vertices for the current curl.
  void Bend();

  const Platform::Ref<Platform::Mesh>& Mesh() const noexcept { return _mesh; }
  const std::vector<Platform::Vector3>& RestVertices() const noexcept { return _verticesBase; }

  // Authored.
  float _amplitude = 1;
  float _time = 1;
  float _periods = 4;
  Platform::Ref<Platform::Sprite> _sprite;
  float _angleDegrees = 0;
  Platform::AnimationCurve _curve = Platform::AnimationCurve::Linear(0, 0, 1, 1);
  Platform::Ref<Platform::Shader> _shader;
  Platform::Ref<Platform::MeshFilter> _meshFilter;
  Platform::Ref<Platform::MeshRenderer> _meshRenderer;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ReleaseMade();

  Platform::Ref<Platform::Mesh> _mesh;
  Platform::Ref<Platform::Material> _material;
  Platform::Bounds _meshBounds;
  std::vector<Platform::Vector3> _vertices;
  std::vector<Platform::Vector3> _verticesBase;
  float _curved = 0.0f;
  Platform::Ref<Platform::Sprite> _lastSprite;
  Platform::Ref<Platform::Shader> _lastShader;
  bool _refreshed = false;
};

}  // namespace Velmoor::App::Wordvale
