#pragma once
// The rich-text label's settings, layout and text info, shared by its two forms: RichTextUI (a
// graphic on a canvas) and RichTextWorld (a renderer in the world). Setting a property marks the
// label changed (HavePropertiesChanged); the layout is redone on the next read of TextInfo,
// preferred sizes or the mesh, or at once with ForceMeshUpdate.
//
// Sizes: a font size is units per em of the label's rect. Spacings are hundredths of an em
// (character and word spacing of the character's size, line spacing of the label's). margin
// (left, top, right, bottom) insets the text area from the rect; preferred sizes include it.
// With isRightToLeftText the text is taken as stored in visual order (see
// platform/text/TextLayout.h).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/text/TextLayoutResult.h"
#include "platform/text/TextSettings.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class FontAsset;
class SpriteAsset;
class Texture;
struct CanvasMesh;
struct CanvasSubMesh;

// Horizontal flags (Left 1, Center 2, Right 4, Justified 8, Flush 16, Geometry 32) plus vertical
// ones (Top 256, Middle 512, Bottom 1024, Baseline 2048, Midline 4096, Capline 8192).
enum class TextAlignmentOptions {
  TopLeft = 257,
  Top = 258,
  TopRight = 260,
  TopJustified = 264,
  TopFlush = 272,
  TopGeoAligned = 288,
  Left = 513,
  Center = 514,
  Right = 516,
  Justified = 520,
  Flush = 528,
  CenterGeoAligned = 544,
  BottomLeft = 1025,
  Bottom = 1026,
  BottomRight = 1028,
  BottomJustified = 1032,
  BottomFlush = 1040,
  BottomGeoAligned = 1056,
  BaselineLeft = 2049,
  Baseline = 2050,
  BaselineRight = 2052,
  BaselineJustified = 2056,
  BaselineFlush = 2064,
  BaselineGeoAligned = 2080,
  MidlineLeft = 4097,
  Midline = 4098,
  MidlineRight = 4100,
  MidlineJustified = 4104,
  MidlineFlush = 4112,
  MidlineGeoAligned = 4128,
  CaplineLeft = 8193,
  Capline = 8194,
  CaplineRight = 8196,
  CaplineJustified = 8200,
  CaplineFlush = 8208,
  CaplineGeoAligned = 8224
};

// ScrollRect and Page lay out like Overflow and Truncate; Linked like Truncate.
enum class TextOverflowModes {
  Overflow = 0,
  Ellipsis = 1,
  Masking = 2,
  Truncate = 3,
  ScrollRect = 4,
  Page = 5,
  Linked = 6
};

struct RichTextCharacterInfo {
  char32_t character = 0;
  // In code points of the source text.
  int index = 0;
  int lineNumber = -1;
  bool isVisible = false;
  bool isSprite = false;
  // Label local space (z 0): the quad's corners, and the same as vertices BL, TL, TR, BR.
  Vector3 bottomLeft;
  Vector3 topLeft;
  Vector3 topRight;
  Vector3 bottomRight;
  std::array<Vector3, 4> vertices{};
  Color32 color;
  float pointSize = 0.0f;
  float origin = 0.0f;
  float xAdvance = 0.0f;
  float baseLine = 0.0f;
  float ascender = 0.0f;
  float descender = 0.0f;
  int linkIndex = -1;
};

struct RichTextLineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = -1;
  int characterCount = 0;
  float ascender = 0.0f;
  float baseline = 0.0f;
  float descender = 0.0f;
  float width = 0.0f;
};

struct RichTextLinkInfo {
  std::string linkId;
  int linkTextfirstCharacterIndex = 0;
  int linkTextLength = 0;
  const std::string& GetLinkID() const { return linkId; }
};

struct TextInfo {
  int characterCount = 0;
  int spriteCount = 0;
  int lineCount = 0;
  int linkCount = 0;
  std::vector<RichTextCharacterInfo> characterInfo;
  std::vector<RichTextLineInfo> lineInfo;
  std::vector<RichTextLinkInfo> linkInfo;
};

class RichTextLabel {
 public:
  virtual ~RichTextLabel();

  const std::string& Text() const noexcept { return text_; }
  void SetText(std::string_view text);
  // The label's colour (the graphic's colour for RichTextUI).
  virtual Platform::Color Color() const = 0;
  virtual void SetColor(const Platform::Color& color) = 0;
  float Alpha() const { return Color().a; }
  void SetAlpha(float alpha);

  // None: FontAsset::Default().
  Ref<FontAsset> Font() const noexcept { return font_; }
  void SetFont(Ref<FontAsset> font);
  float FontSize() const noexcept { return fontSize_; }
  void SetFontSize(float size);
  bool EnableAutoSizing() const noexcept { return enableAutoSizing_; }
  void SetEnableAutoSizing(bool value);
  float FontSizeMin() const noexcept { return fontSizeMin_; }
  void SetFontSizeMin(float size);
  float FontSizeMax() const noexcept { return fontSizeMax_; }
  void SetFontSizeMax(float size);
  Platform::FontStyles FontStyle() const noexcept { return fontStyle_; }
  void SetFontStyle(Platform::FontStyles style);
  TextAlignmentOptions Alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAlignmentOptions alignment);
  bool EnableWordWrapping() const noexcept { return enableWordWrapping_; }
  void SetEnableWordWrapping(bool value);
  TextOverflowModes OverflowMode() const noexcept { return overflowMode_; }
  void SetOverflowMode(TextOverflowModes mode);
  bool RichText() const noexcept { return richText_; }
  void SetRichText(bool value);
  bool IsRightToLeftText() const noexcept { return isRightToLeftText_; }
  void SetIsRightToLeftText(bool value);
  float CharacterSpacing() const noexcept { return characterSpacing_; }
  void SetCharacterSpacing(float value);
  float WordSpacing() const noexcept { return wordSpacing_; }
  void SetWordSpacing(float value);
  float LineSpacing() const noexcept { return lineSpacing_; }
  void SetLineSpacing(float value);
  Vector4 Margin() const noexcept { return margin_; }
  void SetMargin(const Vector4& margin);
  Ref<Platform::SpriteAsset> SpriteAsset() const noexcept { return spriteAsset_; }
  void SetSpriteAsset(Ref<Platform::SpriteAsset> asset);
  int MaxVisibleCharacters() const noexcept { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int count);

  bool HavePropertiesChanged() const noexcept { return havePropertiesChanged_; }
  // Setting it makes the next read lay out again (as a property change does).
  void SetHavePropertiesChanged(bool changed);

  // The widest line without wrapping / the height wrapped at the rect's width, margins
  // included; at fontSizeMax when auto-sizing.
  float GetPreferredWidth();
  float GetPreferredHeight();
  // The same for another text, laid out in a rect of the given size (0: unbounded).
  Vector2 GetPreferredValues();
  Vector2 GetPreferredValues(std::string_view text);
  Vector2 GetPreferredValues(float width, float height);
  Vector2 GetPreferredValues(std::string_view text, float width, float height);
  // Lays the text out now when anything changed.
  void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
  const Platform::TextInfo& TextInfo();
  bool IsTextOverflowing();
  // The size used after auto-sizing.
  float FontSizeUsed();
  // The layout's own result (positions relative to the rect's pivot).
  const TextLayoutResult& LayoutResult();

 protected:
  RichTextLabel() = default;

  // The rect the label lays out in (local units) and its pivot (0..1).
  virtual Vector2 LabelRectSize() const = 0;
  virtual Vector2 LabelPivot() const = 0;
  // Pixels per label unit for rasterising glyphs.
  virtual float RasterScale() const { return 1.0f; }
  // After a property change: the UI form dirties its mesh and layout.
  virtual void OnLabelChanged() {}
  // ForceMeshUpdate laid the text out: the UI form rebuilds its mesh now.
  virtual void OnForceMeshUpdate() {}
  // Whether glyph UVs were taken from an atlas that has since grown or been cleared.
  bool AtlasChanged() const;

  // The glyph quads (atlas texture) and the inline sprites (one sub-mesh per sprite texture),
  // in local units scaled by `unitScale`.
  void BuildMesh(CanvasMesh& glyphs, std::vector<CanvasSubMesh>& sprites, float unitScale);
  Ref<Platform::Texture> AtlasTexture() const;
  Ref<FontAsset> EffectiveFont() const;
  void MarkChanged();
  TextSettings MakeSettings(const Vector2& size, const Vector2& pivot) const;

  // Serialized.
  std::string text_;
  Ref<FontAsset> font_;
  float fontSize_ = 36.0f;
  bool enableAutoSizing_ = false;
  float fontSizeMin_ = 18.0f;
  float fontSizeMax_ = 72.0f;
  Platform::FontStyles fontStyle_ = Platform::FontStyles::Normal;
  TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
  bool enableWordWrapping_ = true;
  TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;
  bool richText_ = true;
  bool isRightToLeftText_ = false;
  float characterSpacing_ = 0.0f;
  float wordSpacing_ = 0.0f;
  float lineSpacing_ = 0.0f;
  Vector4 margin_;
  Ref<Platform::SpriteAsset> spriteAsset_;
  int maxVisibleCharacters_ = 99999;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void EnsureLayout();
  TextLayoutResult LayoutText(std::string_view text, const Vector2& size, bool wrap) const;
  Vector2 TextAreaSize(const Vector2& size) const;

  bool havePropertiesChanged_ = true;
  TextLayoutResult layout_;
  Platform::TextInfo textInfo_;
  Vector2 layoutSize_;
  float layoutRaster_ = 0.0f;
  std::uint64_t layoutAtlasGeneration_ = 0;
};

}  // namespace Platform
