#pragma once
// One finger stroke of a tracing or colouring layer. While it is drawn, every stamp is its own
// small quad object (MeshRenderers); when it ends, CompleteDrawing merges the stamps into one
// combined mesh (Renderer) and destroys the stamp objects, so a finished stroke costs one
// renderer. All strokes share one unit quad mesh; each stroke has one material instance, made on
// first use from the layer's template, shared by its stamps and its batch.
//
// Stamps lie MeshPointStep apart along the stroke's polyline, continuing from the last one; stamp
// k is turned about z by StampAngle(k). Points are world points; stamps sit under ParentTransform.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Common {

// How a layer's strokes look.
struct StrokeStampStyle {
  // Stamp quads are scaled by this on every axis.
  float Width = 1.0f;
  // World units between two stamps.
  float MeshPointStep = 2.0f;
  // Copied once per stroke; its colour becomes the stroke's and its "_StencilMask" StencilMask.
  Platform::Ref<Platform::Material> MaterialTemplate;
  int StencilMask = 0;
  // The stamps' z: the world z of the live ones, added to the local z of the batch's.
  float Depth = 0.0f;
};

class Line {
 public:
  Line(Platform::Ref<Platform::Transform> parentTransform, const Platform::Color& color, int index,
       StrokeStampStyle style);
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  // Degrees: (k × k × 10000) mod 360 in 32-bit signed arithmetic that wraps (from k = 464 on),
  // the remainder taking the dividend's sign.
  static float StampAngle(std::int32_t k);
  // The unit quad from -0.5 to 0.5 with texture coordinates 0 … 1, made on first use.
  static const Platform::Ref<Platform::Mesh>& QuadMesh();

  // The stroke's own material instance.
  const Platform::Ref<Platform::Material>& Material();

  // Stamp positions MeshPointStep apart from the last one placed (LastMeshPointDist), along the
  // whole polyline from its first point; each one moves LastMeshPointDist on.
  std::vector<Platform::Vector2> GenerateVisualPoints();
  // A stamp at every position of GenerateVisualPoints.
  void GenerateDrawingLine(int sortingOrder);
  // One live stamp at (pos, Depth).
  void CreatePoint(const Platform::Vector2& pos, int sortingOrder);
  // The batched renderer, then the live stamps destroyed.
  void CompleteDrawing(int sortingOrder);
  // The batched renderer (Renderer, "Drawline batched " + Index) from the first point and every
  // stamp position from the start, each placed at offset + position × scale; the stamps keep
  // their size.
  void CreateBatchLine(int sortingOrder, const Platform::Vector2& offset = {0.0f, 0.0f},
                       float scale = 1.0f);
  // The batched renderer's and the live stamps' sorting order.
  void SetDrawingLayer(int sortingOrder);
  // The batch's colour is the stroke colour × clamp(factor, 0, 1) on all four channels.
  void SetTransitionToDrawing(float factor);
  // Destroys the batch's and the stamps' objects.
  void Destroy();

  int Index;
  Platform::Ref<Platform::Transform> ParentTransform;
  Platform::Color Color;
  std::vector<Platform::Vector2> Points;
  std::vector<Platform::Ref<Platform::MeshRenderer>> MeshRenderers;
  Platform::Ref<Platform::MeshRenderer> Renderer;

  int GeneratedPointsCount() const noexcept { return _generatedPointsCount; }
  float LastMeshPointDist() const noexcept { return _lastMeshPointDist; }

 protected:
  const StrokeStampStyle& Style() const noexcept { return style_; }

 private:
  StrokeStampStyle style_;
  Platform::Ref<Platform::Material> _material;
  int _generatedPointsCount = 0;
  float _lastMeshPointDist = 0.0f;
};

}  // namespace Velmoor::App::Common
