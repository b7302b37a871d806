#pragma once
// What a graphic hands to the canvas for drawing: its mesh (local space), material and texture,
// a colour and alpha multiplied into the vertex colours (cross-fades animate these, not the
// graphic's colour), the cull flag, the RectMask2D clip rect and the Mask stencil state. Every
// Graphic adds one to its object when it wakes.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/ChangeCounters.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/graphics/VertexHelper.h"

namespace Platform {

class Material;
class Texture;

// How a draw uses the stencil: it draws where the stencil equals `reference` (when `test`), and
// a mask's graphic then raises (Increment) or lowers (Decrement) it there.
enum class StencilOperation { Keep = 0, Increment = 1, Decrement = 2 };

// Extra geometry drawn right after the main mesh with its own texture (a label's inline
// sprites).
struct CanvasSubMesh {
  Ref<Platform::Texture> texture;
  CanvasMesh mesh;
};

struct StencilState {
  bool test = false;
  int reference = 0;
  StencilOperation operation = StencilOperation::Keep;
  bool colorWrite = true;
  friend bool operator==(const StencilState&, const StencilState&) = default;
};

class CanvasRenderer final : public Component {
 public:
  CanvasRenderer() = default;

  void SetMesh(const CanvasMesh& mesh) {
    mesh_ = mesh;
    Touch();
  }
  void SetMesh(CanvasMesh&& mesh) {
    mesh_ = std::move(mesh);
    Touch();
  }
  const CanvasMesh& GetMesh() const noexcept { return mesh_; }
  void SetSubMeshes(std::vector<CanvasSubMesh> subMeshes) {
    subMeshes_ = std::move(subMeshes);
    Touch();
  }
  const std::vector<CanvasSubMesh>& SubMeshes() const noexcept { return subMeshes_; }
  // Drops the meshes (a disabled graphic draws nothing).
  void Clear() {
    mesh_.Clear();
    subMeshes_.clear();
    Touch();
  }

  void SetMaterial(Ref<Platform::Material> material, Ref<Platform::Texture> texture);
  Ref<Platform::Material> GetMaterial() const noexcept { return material_; }
  void SetTexture(Ref<Platform::Texture> texture);
  Ref<Platform::Texture> GetTexture() const noexcept { return texture_; }

  Platform::Color GetColor() const noexcept { return color_; }
  void SetColor(const Platform::Color& color);
  float GetAlpha() const noexcept { return color_.a; }
  void SetAlpha(float alpha);
  // The product of the canvas groups' alphas above, as the last batch build found it.
  float GetInheritedAlpha() const noexcept { return inheritedAlpha_; }

  bool Cull() const noexcept { return cull_; }
  void SetCull(bool cull) {
    if (cull_ == cull) return;
    cull_ = cull;
    Touch();
  }

  // Clip rect in the root canvas's local space.
  void EnableRectClipping(const Platform::Rect& rect);
  void DisableRectClipping() {
    if (!hasRectClipping_) return;
    hasRectClipping_ = false;
    Touch();
  }
  bool HasRectClipping() const noexcept { return hasRectClipping_; }
  Platform::Rect ClipRect() const noexcept { return clipRect_; }
  Vector2 ClippingSoftness() const noexcept { return clippingSoftness_; }
  void SetClippingSoftness(const Vector2& softness);

  StencilState Stencil() const noexcept { return stencil_; }
  void SetStencil(const StencilState& stencil) {
    if (stencil_ == stencil) return;
    stencil_ = stencil;
    Touch();
  }

  // Draw position among all graphics of its root canvas in the last batch build (-1: not drawn).
  int AbsoluteDepth() const noexcept { return absoluteDepth_; }
  // Engine use: what the batch build found.
  void SetBatchFacts(float inheritedAlpha, int absoluteDepth) {
    inheritedAlpha_ = inheritedAlpha;
    absoluteDepth_ = absoluteDepth;
  }
  // Moves with every change of what this renderer draws (not with its transform).
  std::uint64_t Version() const noexcept { return version_; }

 private:
  void Touch() noexcept {
    ++version_;
    ChangeCounters::AppearanceChanged();
  }

  CanvasMesh mesh_;
  std::vector<CanvasSubMesh> subMeshes_;
  Ref<Platform::Material> material_;
  Ref<Platform::Texture> texture_;
  Platform::Color color_ = Platform::Color::White();
  float inheritedAlpha_ = 1.0f;
  bool cull_ = false;
  bool hasRectClipping_ = false;
  Platform::Rect clipRect_;
  Vector2 clippingSoftness_;
  StencilState stencil_;
  int absoluteDepth_ = -1;
  std::uint64_t version_ = 0;
};

}  // namespace Platform
