/*
 * Keeps a rich text label's properties, one cached layout of its text and the public info copied
 * from it, and builds meshes from that layout. Setters only flag a change and notify through
 * OnLabelChanged; the work waits until a reader calls EnsureLayout, which lays out again if the
 * flag is set or the rect size, raster scale or atlas generation differs. Measuring other text or
 * another size uses a temporary layout and leaves the cached one alone. Positions are relative to
 * the rect's pivot once LayoutText has shifted them.
 */
#include "platform/ui/text/RichTextLabel.h"

#include <algorithm>

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/text/FontAsset.h"
#include "platform/ui/text/SpriteAsset.h"
#include "platform/ui/detail/Store.h"

namespace Platform {

using detail::Store;

namespace {
// Stands for no limit on a side. It is finite because LayoutText multiplies the size by the pivot,
// and infinity times a pivot of 0 would be NaN.
constexpr float kUnbounded = 1.0e7f;

HorizontalAlignment HorizontalOf(TextAlignmentOptions alignment) {
  // The low byte holds the horizontal flags and the next byte the vertical ones: 514 is 512 + 2,
  // so middle and centred. If several flags are set, the first test that matches wins.
  const int bits = static_cast<int>(alignment) & 0xFF;
  if (bits & 8) return HorizontalAlignment::Justified;
  if (bits & 16) return HorizontalAlignment::Flush;
  if (bits & 4) return HorizontalAlignment::Right;
  if (bits & (2 | 32)) return HorizontalAlignment::Center;
  return HorizontalAlignment::Left;
}

VerticalAlignment VerticalOf(TextAlignmentOptions alignment) {
  const int bits = static_cast<int>(alignment) & 0xFF00;
  if (bits & 512) return VerticalAlignment::Middle;
  if (bits & 1024) return VerticalAlignment::Bottom;
  if (bits & 2048) return VerticalAlignment::Baseline;
  if (bits & 4096) return VerticalAlignment::Midline;
  if (bits & 8192) return VerticalAlignment::Capline;
  // Reached when none of the flags above is set, so a value without vertical bits aligns to the
  // top.
  return VerticalAlignment::Top;
}

TextOverflowMode OverflowOf(TextOverflowModes mode) {
  switch (mode) {
    case TextOverflowModes::Ellipsis:
      return TextOverflowMode::Ellipsis;
    case TextOverflowModes::Masking:
      return TextOverflowMode::Masking;
    case TextOverflowModes::Truncate:
    // The layout has no paging or linking of its own, so these modes cut the text as Truncate
    // does.
    case TextOverflowModes::Page:
    case TextOverflowModes::Linked:
      return TextOverflowMode::Truncate;
    case TextOverflowModes::Overflow:
    case TextOverflowModes::ScrollRect:
      break;
  }
  return TextOverflowMode::Overflow;
}

// Moves a finished layout without laying it out again. Characters, lines, decorations and bounds
// must move together, or the glyphs would part from their underlines and from the reported lines;
// widths are not affected by a move.
void Shift(TextLayoutResult& r, const Vector2& offset) {
  for (TextCharacterInfo& c : r.characters) {
    c.bottomLeft = c.bottomLeft + offset;
    c.topRight = c.topRight + offset;
    c.origin += offset.x;
    c.baseline += offset.y;
    c.ascender += offset.y;
    c.descender += offset.y;
  }
  for (TextLineInfo& line : r.lines) {
    line.ascender += offset.y;
    line.descender += offset.y;
    line.baseline += offset.y;
    line.left += offset.x;
  }
  for (TextDecoration& d : r.decorations) {
    d.x0 += offset.x;
    d.x1 += offset.x;
    d.y += offset.y;
  }
  r.renderedBounds.SetPosition(r.renderedBounds.Position() + offset);
}

void AddQuad(CanvasMesh& mesh, const Vector2& min, const Vector2& max, const Vector2& uvMin,
             const Vector2& uvMax, const Color32& color, float scale) {
  // Taken before the vertices are added, so the indices point at this quad: in a mesh that already
  // holds 4 vertices they are 4, 5, 6, 6, 7, 4.
  const auto start = static_cast<std::uint32_t>(mesh.vertices.size());
  auto vertex = [&](float x, float y, float u, float v) {
    UIVertex vert;
    vert.position = {x * scale, y * scale, 0.0f};
    vert.uv0 = {u, v};
    vert.color = color;
    mesh.vertices.push_back(vert);
  };
  // Corners go bottom left, top left, top right, bottom right; the index list below depends on
  // this order.
  vertex(min.x, min.y, uvMin.x, uvMin.y);
  vertex(min.x, max.y, uvMin.x, uvMax.y);
  vertex(max.x, max.y, uvMax.x, uvMax.y);
  vertex(max.x, min.y, uvMax.x, uvMin.y);
  for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(start + i);
}
}  // namespace

RichTextLabel::~RichTextLabel() = default;

void RichTextLabel::MarkChanged() {
  // Set before the hook runs, so a layout read from inside OnLabelChanged is already the new one.
  havePropertiesChanged_ = true;
  OnLabelChanged();
}

void RichTextLabel::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = std::string(text);
  MarkChanged();
}

void RichTextLabel::SetAlpha(float alpha) {
  Platform::Color c = Color();
  c.a = alpha;
  SetColor(c);
}

void RichTextLabel::SetFont(Ref<FontAsset> font) {
  // Here and in the setters below, Store's result decides whether the change is marked. A layout
  // property set without MarkChanged would leave the cached layout in use.
  if (Store(font_, font)) MarkChanged();
}
void RichTextLabel::SetFontSize(float size) {
  if (Store(fontSize_, size)) MarkChanged();
}
void RichTextLabel::SetEnableAutoSizing(bool value) {
  if (Store(enableAutoSizing_, value)) MarkChanged();
}
void RichTextLabel::SetFontSizeMin(float size) {
  if (Store(fontSizeMin_, size)) MarkChanged();
}
void RichTextLabel::SetFontSizeMax(float size) {
  if (Store(fontSizeMax_, size)) MarkChanged();
}
void RichTextLabel::SetFontStyle(Platform::FontStyles style) {
  if (Store(fontStyle_, style)) MarkChanged();
}
void RichTextLabel::SetAlignment(TextAlignmentOptions alignment) {
  if (Store(alignment_, alignment)) MarkChanged();
}
void RichTextLabel::SetEnableWordWrapping(bool value) {
  if (Store(enableWordWrapping_, value)) MarkChanged();
}
void RichTextLabel::SetOverflowMode(TextOverflowModes mode) {
  if (Store(overflowMode_, mode)) MarkChanged();
}
void RichTextLabel::SetRichText(bool value) {
  if (Store(richText_, value)) MarkChanged();
}
void RichTextLabel::SetIsRightToLeftText(bool value) {
  if (Store(isRightToLeftText_, value)) MarkChanged();
}
void RichTextLabel::SetCharacterSpacing(float value) {
  if (Store(characterSpacing_, value)) MarkChanged();
}
void RichTextLabel::SetWordSpacing(float value) {
  if (Store(wordSpacing_, value)) MarkChanged();
}
void RichTextLabel::SetLineSpacing(float value) {
  if (Store(lineSpacing_, value)) MarkChanged();
}
void RichTextLabel::SetMargin(const Vector4& margin) {
  if (Store(margin_, margin)) MarkChanged();
}
void RichTextLabel::SetSpriteAsset(Ref<Platform::SpriteAsset> asset) {
  if (Store(spriteAsset_, asset)) MarkChanged();
}
void RichTextLabel::SetMaxVisibleCharacters(int count) {
  // The layout does not depend on this count; BuildMesh applies it. Marking the change still
  // matters because it calls OnLabelChanged.
  if (Store(maxVisibleCharacters_, count)) MarkChanged();
}

void RichTextLabel::SetHavePropertiesChanged(bool changed) {
  // Passing false cancels a pending change: EnsureLayout then keeps the old layout unless the
  // size, raster scale or atlas differs.
  havePropertiesChanged_ = changed;
  if (changed) OnLabelChanged();
}

Ref<FontAsset> RichTextLabel::EffectiveFont() const { return font_ ? font_ : FontAsset::Default(); }

Ref<Platform::Texture> RichTextLabel::AtlasTexture() const {
  Ref<FontAsset> font = EffectiveFont();
  return font ? Ref<Platform::Texture>(font->AtlasTexture()) : Ref<Platform::Texture>();
}

bool RichTextLabel::AtlasChanged() const {
  Ref<FontAsset> font = EffectiveFont();
  // A layout without characters has no atlas UVs, so it cannot be outdated by the atlas.
  return font && !layout_.characters.empty() &&
         layout_.atlasGeneration != font->Atlas().Generation();
}

Vector2 RichTextLabel::TextAreaSize(const Vector2& size) const {
  // The margin is left, top, right, bottom. A 200 by 50 rect with margins (10, 5, 20, 5) leaves
  // 170 by 40; margins larger than the rect give 0, not a negative size.
  return {std::max(0.0f, size.x - margin_.x - margin_.z),
          std::max(0.0f, size.y - margin_.y - margin_.w)};
}

TextSettings RichTextLabel::MakeSettings(const Vector2& size, const Vector2& pivot) const {
  TextSettings s;
  if (Ref<FontAsset> font = EffectiveFont()) {
    s.font = font->SourceFont();
    s.fallbackFonts = font->FallbackFonts();
    s.atlas = &font->Atlas();
  }
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.autoSize = enableAutoSizing_;
  s.fontSizeMin = fontSizeMin_;
  s.fontSizeMax = fontSizeMax_;
  s.characterSpacing = characterSpacing_;
  s.wordSpacing = wordSpacing_;
  s.lineSpacing = lineSpacing_;
  // This is the size of the text area, with the margins already taken off by the caller.
  s.rectSize = size;
  s.pivot = pivot;
  s.wordWrapping = enableWordWrapping_;
  s.overflowMode = OverflowOf(overflowMode_);
  s.horizontalAlignment = HorizontalOf(alignment_);
  s.verticalAlignment = VerticalOf(alignment_);
  s.richText = richText_;
  s.rightToLeft = isRightToLeftText_;
  s.color = Color();
  s.rasterScale = RasterScale();
  if (Ref<Platform::SpriteAsset> sprites = spriteAsset_) {
    // Captures its own reference to the sprite asset, so the resolver does not depend on the
    // label's member staying the same.
    s.spriteResolver = [sprites](const SpriteRequest& request) -> std::optional<SpriteGlyph> {
      if (!sprites) return std::nullopt;
      std::optional<int> index = sprites->Resolve(request.name, request.index);
      if (!index) return std::nullopt;
      Ref<Sprite> sprite = sprites->GetSprite(*index);
      // Width over height, so a 64 by 32 sprite gives 2. A missing sprite or one without height
      // counts as square, which also avoids dividing by zero.
      const float aspect = sprite && sprite->Rect().Height() > 0.0f
                               ? sprite->Rect().Width() / sprite->Rect().Height()
                               : 1.0f;
      // The handle is the index plus one, so sprite 0 gets handle 1; BuildMesh subtracts the one
      // again.
      return SpriteGlyph{0.0f, 1.0f, aspect, 1.0f, aspect, static_cast<std::uint64_t>(*index) + 1};
    };
  }
  return s;
}

// Lays out in the text area (rect less margins) and moves the result so that it is relative to
// the rect's pivot.
TextLayoutResult RichTextLabel::LayoutText(std::string_view text, const Vector2& size,
                                           bool wrap) const {
  const Vector2 pivot = LabelPivot();
  const Vector2 area = TextAreaSize(size);
  TextSettings settings = MakeSettings(area, {0.0f, 0.0f});
  // Can only turn wrapping off: with wrap true the label's own setting still decides.
  if (!wrap) settings.wordWrapping = false;
  TextLayoutResult result = TextLayout::Layout(settings, text);
  // Layout ran with pivot (0, 0), so the offset covers both the pivot and the left and bottom
  // margins. For a 200 by 50 rect, pivot (0.5, 0.5), left 10 and bottom 5, it is (-90, -20).
  Shift(result, {-pivot.x * size.x + margin_.x, -pivot.y * size.y + margin_.w});
  return result;
}

void RichTextLabel::EnsureLayout() {
  const Vector2 size = LabelRectSize();
  const float raster = RasterScale();
  // A text or style change shows only in the flag; size, raster scale and atlas are compared here
  // because they can change without a setter being called.
  if (!havePropertiesChanged_ && size == layoutSize_ && raster == layoutRaster_ && !AtlasChanged())
    return;
  layout_ = LayoutText(text_, size, true);
  layoutSize_ = size;
  layoutRaster_ = raster;
  havePropertiesChanged_ = false;

  Platform::TextInfo& info = textInfo_;
  // Refilled in place, so a reference from TextInfo() stays valid but its contents, and pointers
  // into its lists, do not outlast the next layout.
  info = {};
  info.characterCount = layout_.CharacterCount();
  info.lineCount = layout_.LineCount();
  info.linkCount = static_cast<int>(layout_.links.size());
  info.characterInfo.reserve(layout_.characters.size());
  for (const TextCharacterInfo& c : layout_.characters) {
    RichTextCharacterInfo ci;
    ci.character = c.character;
    ci.index = c.index;
    ci.lineNumber = c.lineIndex;
    ci.isVisible = c.isVisible;
    ci.isSprite = c.isSprite;
    ci.bottomLeft = {c.bottomLeft.x, c.bottomLeft.y, 0.0f};
    // The layout keeps two opposite corners; the other two are put together from them. The
    // vertices list has the same corner order as AddQuad.
    ci.topLeft = {c.bottomLeft.x, c.topRight.y, 0.0f};
    ci.topRight = {c.topRight.x, c.topRight.y, 0.0f};
    ci.bottomRight = {c.topRight.x, c.bottomLeft.y, 0.0f};
    ci.vertices = {ci.bottomLeft, ci.topLeft, ci.topRight, ci.bottomRight};
    ci.color = c.color;
    ci.pointSize = c.pointSize;
    ci.origin = c.origin;
    ci.xAdvance = c.xAdvance;
    ci.baseLine = c.baseline;
    ci.ascender = c.ascender;
    ci.descender = c.descender;
    ci.linkIndex = c.linkIndex;
    if (c.isSprite) ++info.spriteCount;
    info.characterInfo.push_back(ci);
  }
  for (const TextLineInfo& line : layout_.lines) {
    RichTextLineInfo li;
    li.firstCharacterIndex = line.firstCharacterIndex;
    li.lastCharacterIndex = line.lastCharacterIndex;
    // Both indices are inclusive, so 5 to 9 is 5 characters. A line whose last index lies before
    // its first counts as 0.
    li.characterCount = std::max(0, line.lastCharacterIndex - line.firstCharacterIndex + 1);
    li.ascender = line.ascender;
    li.baseline = line.baseline;
    li.descender = line.descender;
    li.width = line.width;
    info.lineInfo.push_back(li);
  }
  for (const TextLinkInfo& link : layout_.links) {
    info.linkInfo.push_back({link.id, link.firstCharacterIndex,
                             link.lastCharacterIndex - link.firstCharacterIndex + 1});
  }
}

// Returns the cached object itself; the next layout overwrites it, so copy what must be kept.
const TextLayoutResult& RichTextLabel::LayoutResult() {
  EnsureLayout();
  return layout_;
}

const Platform::TextInfo& RichTextLabel::TextInfo() {
  EnsureLayout();
  return textInfo_;
}

float RichTextLabel::GetPreferredWidth() { return GetPreferredValues().x; }

float RichTextLabel::GetPreferredHeight() { return GetPreferredValues().y; }

Vector2 RichTextLabel::GetPreferredValues() {
  EnsureLayout();
  // The layout measured only the text area, so the margins are added back to give a size for the
  // whole rect.
  return {layout_.preferredWidth + margin_.x + margin_.z,
          layout_.preferredHeight + margin_.y + margin_.w};
}

Vector2 RichTextLabel::GetPreferredValues(std::string_view text) {
  const Vector2 size = LabelRectSize();
  return GetPreferredValues(text, size.x, size.y);
}

Vector2 RichTextLabel::GetPreferredValues(float width, float height) {
  return GetPreferredValues(text_, width, height);
}

Vector2 RichTextLabel::GetPreferredValues(std::string_view text, float width, float height) {
  // A width of zero or less means no limit and also turns wrapping off, while such a height only
  // lifts the height limit. With width 300 and side margins of 10 each, the text wraps at 280 and
  // 20 is added to the measured width.
  const bool bounded = width > 0.0f;
  const Vector2 size{bounded ? width : kUnbounded, height > 0.0f ? height : kUnbounded};
  TextLayoutResult result = LayoutText(text, size, bounded);
  return {result.preferredWidth + margin_.x + margin_.z,
          result.preferredHeight + margin_.y + margin_.w};
}

void RichTextLabel::ForceMeshUpdate(bool /*ignoreActiveState*/, bool forceTextReparsing) {
  // Without this flag an up-to-date layout is kept, but OnForceMeshUpdate runs either way.
  if (forceTextReparsing) havePropertiesChanged_ = true;
  EnsureLayout();
  OnForceMeshUpdate();
}

bool RichTextLabel::IsTextOverflowing() {
  EnsureLayout();
  // Tested first because truncated text has already been cut down and could measure as fitting.
  if (layout_.truncated) return true;
  if (layout_.lines.empty()) return false;
  // Measured on the lines as laid out (at the auto-size result), not on the preferred sizes.
  const Vector2 area = TextAreaSize(layoutSize_);
  constexpr float kTolerance = 0.01f;
  // From the top of the first line to the bottom of the last: an ascender of 20 and a descender of
  // -30 give 50.
  const float height = layout_.lines.front().ascender - layout_.lines.back().descender;
  if (height > area.y + kTolerance) return true;
  // With wrapping on, only the height decides; line widths are compared just for unwrapped text.
  if (enableWordWrapping_) return false;
  for (const TextLineInfo& line : layout_.lines)
    if (line.width > area.x + kTolerance) return true;
  return false;
}

float RichTextLabel::FontSizeUsed() {
  EnsureLayout();
  return layout_.fontSize;
}

void RichTextLabel::BuildMesh(CanvasMesh& glyphs, std::vector<CanvasSubMesh>& sprites,
                              float unitScale) {
  EnsureLayout();
  glyphs.Clear();
  sprites.clear();
  Ref<FontAsset> font = EffectiveFont();
  int shown = 0;
  for (const TextCharacterInfo& c : layout_.characters) {
    if (!c.isVisible) continue;
    // Only visible characters count, so spaces do not use up the limit. With a limit of 3 the
    // fourth visible character ends the loop, and a limit of 0 or less shows none.
    if (shown++ >= maxVisibleCharacters_) break;
    if (c.isSprite) {
      Ref<Sprite> sprite = spriteAsset_
                               ? spriteAsset_->GetSprite(static_cast<int>(c.spriteHandle) - 1)
                               : Ref<Sprite>();
      // A sprite that cannot be drawn is skipped, but it has already been counted as shown.
      if (!sprite || !sprite->Texture()) continue;
      Ref<Texture2D> texture = sprite->Texture();
      // Sprites that share a texture share one sub-mesh; the sub-meshes stand in the order in
      // which their textures first appear.
      auto it = std::find_if(sprites.begin(), sprites.end(),
                             [&](const CanvasSubMesh& m) { return m.texture == texture; });
      if (it == sprites.end()) {
        sprites.push_back({texture, {}});
        // The iterator is taken again because push_back may have moved the vector's storage.
        it = sprites.end() - 1;
      }
      // The rect is in texture pixels, so dividing by the texture size gives UVs: pixels 64 to 128
      // of 256 become 0.25 to 0.5.
      const Platform::Rect r = sprite->TextureRect();
      const float w = static_cast<float>(texture->Width());
      const float h = static_cast<float>(texture->Height());
      AddQuad(it->mesh, c.bottomLeft, c.topRight, {r.XMin() / w, r.YMin() / h},
              {r.XMax() / w, r.YMax() / h}, c.color, unitScale);
      continue;
    }
    // Atlas v runs downwards from its first row; the texture's rows run upwards.
    AddQuad(glyphs, c.bottomLeft, c.topRight, {c.uvBottomLeft.x, 1.0f - c.uvBottomLeft.y},
            {c.uvTopRight.x, 1.0f - c.uvTopRight.y}, c.color, unitScale);
  }
  if (font && !layout_.decorations.empty()) {
    // Lines are drawn from a single solid point of the atlas, used for both UV corners, so they
    // fit in the glyph mesh and need no texture of their own.
    Vector2 solid = font->Atlas().SolidUV();
    solid.y = 1.0f - solid.y;
    for (const TextDecoration& d : layout_.decorations) {
      // The line's y is its middle: y 10 with thickness 2 covers 9 to 11.
      AddQuad(glyphs, {d.x0, d.y - d.thickness * 0.5f}, {d.x1, d.y + d.thickness * 0.5f}, solid,
              solid, d.color, unitScale);
    }
  }
}

}  // namespace Platform
