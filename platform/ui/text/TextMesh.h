#pragma once
// The engine's 3D text: a renderer drawing text in its transform's space. A line of fontSize
// points is characterSize × fontSize / 10 units tall (fontSize 0 means 13, the font's own
// size); anchor places the text block around the transform's position, alignment the lines
// within it. Glyphs are rasterised at the size a camera last drew them on the screen.

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/text/TextLayoutResult.h"
#include "platform/ui/text/TextAnchor.h"

namespace Platform {

class FontAsset;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh final : public Renderer {
 public:
  static constexpr int kDefaultFontSize = 13;

  TextMesh() = default;

  const std::string& Text() const noexcept { return text_; }
  void SetText(std::string_view text);
  Ref<FontAsset> Font() const noexcept { return font_; }
  void SetFont(Ref<FontAsset> font);
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size);
  float CharacterSize() const noexcept { return characterSize_; }
  void SetCharacterSize(float size);
  float LineSpacing() const noexcept { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  TextAnchor Anchor() const noexcept { return anchor_; }
  void SetAnchor(TextAnchor anchor);
  TextAlignment Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  bool RichText() const noexcept { return richText_; }
  void SetRichText(bool value);
  Platform::Color Color() const noexcept { return color_; }
  void SetColor(const Platform::Color& color);

  // The laid-out text (positions in points around the anchor point).
  const TextLayoutResult& LayoutResult() const;
  Platform::Bounds Bounds() const override;

 protected:
  void Draw(RenderList& list, const Platform::Camera& camera,
            const RenderItem& prototype) const override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  float UnitScale() const;

  std::string text_;
  Ref<FontAsset> font_;
  int fontSize_ = 0;
  float characterSize_ = 1.0f;
  float lineSpacing_ = 1.0f;
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  TextAlignment alignment_ = TextAlignment::Left;
  bool richText_ = true;
  Platform::Color color_ = Platform::Color::White();
  mutable TextLayoutResult layout_;
  mutable bool dirty_ = true;
  mutable std::uint64_t atlasGeneration_ = 0;
  mutable float rasterScale_ = 4.0f;  // screen pixels per point
};

}  // namespace Platform
