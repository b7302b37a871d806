/*
 * Builds a flat grid mesh from a sprite and rewrites its vertices each frame from an unchanged
 * rest copy, so that offsets never pile up from frame to frame. Refresh makes the mesh, the
 * material and the rest data; Bend reads them with the authored values and the current curl, and
 * calls Refresh itself when the sprite or shader differs from the last one used. Mesh and material
 * belong to the component, which destroys them before a rebuild and in OnDestroy.
 */
#include "english/locations/bathroom/BathroomHairComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

Ref<Platform::Mesh> BathroomHairComponent::CreateGridMesh(const Ref<Platform::Sprite>& sprite,
                                                          int columns, int rows) {
  Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  // Bad input gives an empty mesh instead of null, and a count below 1 never reaches the divisions
  // further down.
  if (!sprite || columns < 1 || rows < 1) return mesh;
  // The sprite's quad around its pivot, in world units, and its rectangle in the texture.
  const Platform::Rect rect = sprite->Rect();
  const float ppu = sprite->PixelsPerUnit();
  const Vector2 pivot = sprite->Pivot();
  // The pivot is in pixels from the rectangle's lower left corner: at 100 pixels per unit a pivot
  // x of 50 puts the left edge at -0.5, so the object's origin falls on the pivot.
  const float left = -pivot.x / ppu, bottom = -pivot.y / ppu;
  const float width = rect.Width() / ppu, height = rect.Height() / ppu;
  const auto texture = sprite->Texture();
  const float tw = texture ? static_cast<float>(texture->Width()) : 1.0f;
  const float th = texture ? static_cast<float>(texture->Height()) : 1.0f;
  const float uLeft = rect.X() / tw, vBottom = rect.Y() / th;
  const float uWidth = rect.Width() / tw, vHeight = rect.Height() / th;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= columns; ++j) {
      const float fx = static_cast<float>(j) / static_cast<float>(columns);
      const float fy = static_cast<float>(i) / static_cast<float>(rows);
      vertices.emplace_back(left + width * fx, bottom + height * fy, 0.0f);
      uv.emplace_back(uLeft + uWidth * fx, vBottom + vHeight * fy);
    }
  std::vector<int> triangles;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // The corners are p lower left, q lower right, u upper left and w upper right. With 6
      // columns a row holds 7 vertices, so the first cell is p 0, q 1, u 7, w 8.
      const int p = i * (columns + 1) + j, q = p + 1, u = p + columns + 1, w = p + columns + 2;
      // The last two triangles repeat the first two with the winding reversed, which makes the
      // back face.
      for (const int index : {p, u, q, q, u, w, p, q, u, q, w, u}) triangles.push_back(index);
    }
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  mesh->RecalculateBounds();
  return mesh;
}

void BathroomHairComponent::Start() {
  Refresh();
  Bend();
}

void BathroomHairComponent::Update() { Bend(); }

void BathroomHairComponent::OnDestroy() { ReleaseMade(); }

void BathroomHairComponent::ReleaseMade() {
  if (_mesh) Platform::Object::Destroy(_mesh);
  if (_material) Platform::Object::Destroy(_material);
  // Cleared so that a second call destroys nothing and Bend stops at its mesh check.
  _mesh = nullptr;
  _material = nullptr;
}

void BathroomHairComponent::Refresh() {
  // Recorded before anything can return early; otherwise a strand without a sprite would run
  // Refresh again every frame.
  _refreshed = true;
  _lastSprite = _sprite;
  _lastShader = _shader;
  if (!_meshFilter) _meshFilter = GetComponent<Platform::MeshFilter>();
  if (!_meshRenderer) _meshRenderer = GetComponent<Platform::MeshRenderer>();
  ReleaseMade();
  _vertices.clear();
  _verticesBase.clear();
  if (!_sprite) return;
  _mesh = CreateGridMesh(_sprite, Columns, Rows);
  _mesh->MarkDynamic();
  if (_meshFilter) _meshFilter->SetSharedMesh(_mesh);
  _vertices = _mesh->Vertices();
  // Both arrays keep the same size and order, which Bend relies on when it indexes them together.
  _verticesBase = _vertices;
  // A copy of the rest bounds. Bend recalculates the mesh's own bounds each time, and measuring
  // from those would make the bend feed on itself.
  _meshBounds = _mesh->Bounds();
  const Ref<Platform::Shader> shader =
      _shader ? _shader : Platform::Shader::Find("Unlit/Transparent Cutout");
  if (_meshRenderer && shader) {
    _material = Platform::Material::Create(shader);
    _material->SetMainTexture(_sprite->Texture());
    _meshRenderer->SetSharedMaterial(_material);
  }
}

void BathroomHairComponent::Bend() {
  if (!_refreshed || _sprite != _lastSprite || _shader != _lastShader) Refresh();
  if (!_mesh || _verticesBase.empty()) return;
  const Vector3 centre = _meshBounds.Center();
  const float w = _meshBounds.Extents().x;
  const float h = _meshBounds.Size().y;
  const float bottom = _meshBounds.Min().y;
  const float s = _angleDegrees >= 0 ? 1.0f : -1.0f;
  // The authored angle is doubled and turned into radians. Cosine loses the sign of an angle, so s
  // carries the side to which the strand folds.
  const float angle = 2 * _angleDegrees * std::numbers::pi_v<float> / 180;
  for (std::size_t i = 0; i < _verticesBase.size(); ++i) {
    const Vector3& rest = _verticesBase[i];
    // Height along the strand, 0 at the bottom edge and 1 at the top; a mesh without height counts
    // as 0.
    const float t = h > 0 ? (rest.y - bottom) / h : 0.0f;
    const float a = _curve.Evaluate(t);
    Vector3& v = _vertices[i];
    // Sideways wave. With 4 periods the phase runs through 4 half turns (2 waves) at curl 0 and 12
    // half turns (6 waves) at curl 2; _time only shifts it.
    v.x = rest.x + _amplitude * a *
                       std::cos(std::numbers::pi_v<float> * (_time + t * _periods * (_curved + 1)));
    // Lowers the vertex in proportion to its height: at amplitude 1 the top drops by 2 units and
    // the bottom stays.
    v.y = rest.y - std::abs(2 * _amplitude) * t;
    // Folds the sides out of the plane around the centre line, fading to nothing at the top. At 45
    // degrees the doubled angle is 90, so a bottom corner moves by 2 * w. A zero width skips the
    // division.
    v.z = w > 0 ? rest.z +
                      s * (1 - t) * 2 * w * (1 - std::cos(angle * std::abs(rest.x - centre.x) / w))
                : rest.z;
  }
  _mesh->SetVertices(_vertices);
  _mesh->RecalculateBounds();
}

}  // namespace Velmoor::App::Wordvale
