#pragma once
// The engine's plain UI label: text in one font, size and style, aligned by a TextAnchor,
// wrapped or not (horizontal overflow), cut at the rect's bottom or not (vertical overflow),
// optionally fitted by shrinking (best fit between resizeTextMinSize and resizeTextMaxSize,
// whole sizes). With supportRichText it reads the engine's tag subset only: <b>, <i>,
// <size=N>, <color=...> (other tags show as written). lineSpacing is a factor of the font's
// line height. Glyphs rasterise at the canvas's scale factor. A layout element: preferred width
// unwrapped, preferred height wrapped at the rect's width.

#include <string>
#include <string_view>

#include "platform/text/TextLayoutResult.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/text/TextAnchor.h"
#include "platform/ui/detail/AtlasUser.h"

namespace Platform {

class FontAsset;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// What a TextGenerator lays out with (Label::GetGenerationSettings fills it from a label).
struct TextGenerationSettings {
  Ref<FontAsset> font;
  Platform::Color color = Platform::Color::White();
  int fontSize = 14;
  float lineSpacing = 1.0f;
  bool richText = true;
  float scaleFactor = 1.0f;
  Platform::FontStyle fontStyle = Platform::FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool updateBounds = false;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  Vector2 generationExtents;
  Vector2 pivot{0.5f, 0.5f};
  bool generateOutOfBounds = false;
};

// Lays out text for labels and remembers the last result.
class TextGenerator {
 public:
  // Lays out again unless the text and settings are those of the last call; true when done.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);
  // Forgets the last result (the next Populate lays out).
  void Invalidate();
  float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
  // The size best fit chose in the last Populate (0 before one, or without best fit the size).
  int FontSizeUsedForBestFit() const noexcept { return fontSizeUsedForBestFit_; }
  int CharacterCount() const { return result_.CharacterCount(); }
  int LineCount() const { return result_.LineCount(); }
  const TextLayoutResult& Result() const noexcept { return result_; }

  // The layout settings for `settings` (sizes scaled to pixels) and the text with the tags
  // outside the plain label's subset made literal.
  static TextSettings ToTextSettings(std::string_view text, const TextGenerationSettings& settings,
                                     std::string& preparedText);
  // Whether the last result's UVs predate a change of its font's atlas.
  bool AtlasChanged() const;

 private:
  TextLayoutResult result_;
  std::string lastText_;
  bool valid_ = false;
  TextGenerationSettings lastSettings_;
  int fontSizeUsedForBestFit_ = 0;
};

class Label final : public MaskableGraphic, public ILayoutElement, private detail::IAtlasUser {
 public:
  Label() = default;

  const std::string& Text() const noexcept { return text_; }
  void SetText(std::string_view text);
  Ref<FontAsset> Font() const noexcept { return font_; }
  void SetFont(Ref<FontAsset> font);
  int FontSize() const noexcept { return fontSize_; }
  void SetFontSize(int size);
  Platform::FontStyle GetFontStyle() const noexcept { return fontStyle_; }
  void SetFontStyle(Platform::FontStyle style);
  float LineSpacing() const noexcept { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool SupportRichText() const noexcept { return supportRichText_; }
  void SetSupportRichText(bool value);
  TextAnchor Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool AlignByGeometry() const noexcept { return alignByGeometry_; }
  void SetAlignByGeometry(bool value);
  HorizontalWrapMode HorizontalOverflow() const noexcept { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const noexcept { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool ResizeTextForBestFit() const noexcept { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool value);
  int ResizeTextMinSize() const noexcept { return resizeTextMinSize_; }
  void SetResizeTextMinSize(int size);
  int ResizeTextMaxSize() const noexcept { return resizeTextMaxSize_; }
  void SetResizeTextMaxSize(int size);

  // Canvas scale factor (1 without a canvas).
  float PixelsPerUnit() const;
  TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
  // The generator behind the drawn text, and the one the layout sizes use.
  TextGenerator& CachedTextGenerator() { return cachedGenerator_; }
  TextGenerator& CachedTextGeneratorForLayout() { return layoutGenerator_; }

  Ref<Platform::Texture> MainTexture() const override;
  void OnPopulateMesh(VertexHelper& vh) override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float FlexibleWidth() const override { return -1.0f; }
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;
  float FlexibleHeight() const override { return -1.0f; }
  int LayoutPriority() const override { return 0; }

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void Changed();
  bool CheckAtlas() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateGeometry() override;

  std::string text_;
  Ref<FontAsset> font_;
  int fontSize_ = 14;
  Platform::FontStyle fontStyle_ = Platform::FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool alignByGeometry_ = false;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit_ = false;
  int resizeTextMinSize_ = 10;
  int resizeTextMaxSize_ = 40;
  TextGenerator cachedGenerator_;
  mutable TextGenerator layoutGenerator_;
};

}  // namespace Platform
