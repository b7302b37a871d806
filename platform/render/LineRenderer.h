#pragma once
// Draws a polyline as a band: positions (in world space, or in the object's space when
// !UseWorldSpace), closed when Loop, the width going linearly from StartWidth to EndWidth along
// the line (times WidthMultiplier) and the colour following the gradient (start and end colours
// set a two-key gradient). Alignment View turns the band toward the camera; TransformZ lays it in
// the object's xy plane. NumCapVertices rounds the ends.

#include <span>
#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

namespace Platform {

enum class LineAlignment { View = 0, TransformZ = 1 };
enum class LineTextureMode { Stretch = 0, Tile = 1 };

class LineRenderer final : public Renderer {
 public:
  LineRenderer();

  int PositionCount() const noexcept { return static_cast<int>(positions_.size()); }
  // New positions are the origin; a negative count is 0.
  void SetPositionCount(int count);
  // An index outside 0 .. PositionCount() - 1 logs an error (and the getter gives zero).
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, const Vector3& position);
  // Copies min(size, PositionCount()) positions; returns how many.
  int GetPositions(std::span<Vector3> positions) const;
  // Sets the first min(size, PositionCount()) positions: set PositionCount first, the rest of
  // `positions` is dropped.
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& Positions() const noexcept { return positions_; }

  bool Loop() const noexcept { return loop_; }
  void SetLoop(bool loop) noexcept { loop_ = loop; }
  bool UseWorldSpace() const noexcept { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) noexcept { useWorldSpace_ = world; }
  float WidthMultiplier() const noexcept { return widthMultiplier_; }
  void SetWidthMultiplier(float multiplier) noexcept { widthMultiplier_ = multiplier; }
  float StartWidth() const noexcept { return startWidth_; }
  void SetStartWidth(float width) noexcept { startWidth_ = width; }
  float EndWidth() const noexcept { return endWidth_; }
  void SetEndWidth(float width) noexcept { endWidth_ = width; }
  Color StartColor() const { return colorGradient_.Evaluate(0.0f); }
  void SetStartColor(const Color& color);
  Color EndColor() const { return colorGradient_.Evaluate(1.0f); }
  void SetEndColor(const Color& color);
  const Gradient& ColorGradient() const noexcept { return colorGradient_; }
  void SetColorGradient(Gradient gradient) { colorGradient_ = std::move(gradient); }
  int NumCapVertices() const noexcept { return numCapVertices_; }
  void SetNumCapVertices(int count) noexcept { numCapVertices_ = count < 0 ? 0 : count; }
  int NumCornerVertices() const noexcept { return numCornerVertices_; }
  void SetNumCornerVertices(int count) noexcept { numCornerVertices_ = count < 0 ? 0 : count; }
  LineAlignment Alignment() const noexcept { return alignment_; }
  void SetAlignment(LineAlignment alignment) noexcept { alignment_ = alignment; }
  LineTextureMode TextureMode() const noexcept { return textureMode_; }
  void SetTextureMode(LineTextureMode mode) noexcept { textureMode_ = mode; }

  // The positions in world space.
  std::vector<Vector3> WorldPositions() const;
  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  std::vector<Vector3> positions_{Vector3(0, 0, 0), Vector3(0, 0, 1)};
  bool loop_ = false;
  bool useWorldSpace_ = true;
  float widthMultiplier_ = 1.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Gradient colorGradient_;
  int numCapVertices_ = 0;
  int numCornerVertices_ = 0;
  LineAlignment alignment_ = LineAlignment::View;
  LineTextureMode textureMode_ = LineTextureMode::Stretch;
};

}  // namespace Platform
