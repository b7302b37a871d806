/*
 * Lays out plain text and turns it into glyph quads for the canvas. A changed property invalidates
 * both generators and marks the vertices and layout dirty. When the mesh is rebuilt, the label's
 * settings are converted to pixel sizes, unsupported tags are made literal, and the laid out quads
 * are scaled back to canvas units. A separate generator answers the preferred sizes, so measuring
 * with other extents does not throw away the drawn result. Glyphs come from the font asset's
 * atlas, so a change of its generation forces a new layout even when the text is the same.
 */
#include "platform/ui/text/Label.h"

#include <cctype>
#include <cmath>
#include <map>
#include <vector>

#include "base/Text.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/text/FontAsset.h"

namespace Platform {

namespace {
// Covers the settings that ToTextSettings reads. A setting newly read there must be compared here
// too, or Populate would return a stale layout after it changes.
bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  return a.font == b.font && a.color == b.color && a.fontSize == b.fontSize &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
         a.scaleFactor == b.scaleFactor && a.fontStyle == b.fontStyle &&
         a.textAnchor == b.textAnchor && a.resizeTextForBestFit == b.resizeTextForBestFit &&
         a.resizeTextMinSize == b.resizeTextMinSize && a.resizeTextMaxSize == b.resizeTextMaxSize &&
         a.verticalOverflow == b.verticalOverflow && a.horizontalOverflow == b.horizontalOverflow &&
         a.generationExtents == b.generationExtents && a.pivot == b.pivot;
}

// The tag's name in lower case, without the '/' of a closing tag.
std::string TagName(std::string_view tag) {
  std::string name;
  // Stops at the first '=', space or '>', so "size=20" gives "size" and "/B" gives "b".
  for (char c : tag) {
    if (c == '=' || c == ' ' || c == '>') break;
    // The cast matters for UTF-8 bytes above 127: a negative char passed to tolower is undefined
    // behaviour.
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (!name.empty() && name[0] == '/') name.erase(0, 1);
  return name;
}

bool Supported(const std::string& name) {
  return name == "b" || name == "i" || name == "size" || name == "color";
}

// The plain label knows <b>, <i>, <size> and <color>, each with its closing tag; every other tag,
// and an opening tag that is never closed, shows as written.
std::string LimitTags(std::string_view text) {
  // A tag with styles set is copied as written for the parser to act on; the others are wrapped in
  // noparse and show as text.
  struct Tag {
    std::size_t begin = 0, end = 0;  // '<' .. one past '>'
    bool styles = false;
  };
  std::vector<Tag> tags;
  // Holds indices into tags, not pointers, because emplace_back can move the vector's storage.
  // With one stack per name, crossed tags such as <b><i></b></i> still pair up.
  std::map<std::string, std::vector<std::size_t>> open;  // unclosed opening tags by name
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
    const std::size_t close = text.find('>', at);
    // A '<' without a later '>' ends the scan; the code after the rebuild loop handles that tail.
    if (close == std::string_view::npos) break;
    const std::string_view inner = text.substr(at + 1, close - at - 1);
    const std::string name = TagName(inner);
    Tag& tag = tags.emplace_back(Tag{at, close + 1, false});
    if (Supported(name)) {
      if (!inner.starts_with('/')) {
        open[name].push_back(tags.size() - 1);
      } else {
        // A closing tag with nothing open is left to the parser, which drops it.
        tag.styles = true;
        // Pairs with the innermost open tag of that name. In "<b>x<b>y</b>" the second <b> gets
        // styles and the first stays literal.
        if (std::vector<std::size_t>& waiting = open[name]; !waiting.empty()) {
          tags[waiting.back()].styles = true;
          waiting.pop_back();
        }
      }
    }
    at = close + 1;
  }
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  // Copies the plain text before each tag unchanged, then the tag itself, bare or wrapped.
  for (const Tag& tag : tags) {
    out.append(text.substr(at, tag.begin - at));
    const std::string_view written = text.substr(tag.begin, tag.end - tag.begin);
    if (tag.styles) {
      out.append(written);
    } else {
      out += "<noparse>";
      out.append(written);
      out += "</noparse>";
    }
    at = tag.end;
  }
  // Only an unclosed '<' can remain here. For "a <b" the output is "a <noparse><b</noparse>".
  if (const std::size_t rest = text.find('<', at); rest != std::string_view::npos) {
    out.append(text.substr(at, rest - at));
    out += "<noparse>";
    out.append(text.substr(rest));
    out += "</noparse>";
  } else {
    out.append(text.substr(at));
  }
  return out;
}
}  // namespace

TextSettings TextGenerator::ToTextSettings(std::string_view text,
                                           const TextGenerationSettings& settings,
                                           std::string& preparedText) {
  TextSettings s;
  Ref<FontAsset> font = settings.font ? settings.font : FontAsset::Default();
  if (font) {
    s.font = font->SourceFont();
    s.fallbackFonts = font->FallbackFonts();
    // A raw pointer into the font asset, so the settings must not be used after that asset is
    // gone.
    s.atlas = &font->Atlas();
  }
  // A zero or negative factor counts as 1; OnPopulateMesh makes the same choice when it scales
  // back, and the two must agree.
  const float scale = settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f;
  s.fontSize = static_cast<float>(settings.fontSize) * scale;
  switch (settings.fontStyle) {
    case FontStyle::Normal:
      s.fontStyle = FontStyles::Normal;
      break;
    case FontStyle::Bold:
      s.fontStyle = FontStyles::Bold;
      break;
    case FontStyle::Italic:
      s.fontStyle = FontStyles::Italic;
      break;
    case FontStyle::BoldAndItalic:
      s.fontStyle = FontStyles::Bold | FontStyles::Italic;
      break;
  }
  s.autoSize = settings.resizeTextForBestFit;
  s.fontSizeMin = static_cast<float>(settings.resizeTextMinSize) * scale;
  s.fontSizeMax = static_cast<float>(settings.resizeTextMaxSize) * scale;
  s.autoSizeStep = 1.0f;
  // lineSpacing is a factor of the line height; the layout adds hundredths of an em.
  if (s.font && settings.lineSpacing != 1.0f) {
    // For a line height of 1200 at 1200 units per em, lineEm is 1, and a factor of 1.5 becomes 50
    // hundredths of an em. A factor of 1 adds nothing, and without a font there are no metrics to
    // convert with.
    const float lineEm = s.font->Metrics().lineHeight / static_cast<float>(s.font->UnitsPerEm());
    s.lineSpacing = (settings.lineSpacing - 1.0f) * lineEm * 100.0f;
  }
  s.rectSize = settings.generationExtents * scale;
  s.pivot = settings.pivot;
  s.wordWrapping = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  s.overflowMode = settings.verticalOverflow == VerticalWrapMode::Truncate
                       ? TextOverflowMode::Truncate
                       : TextOverflowMode::Overflow;
  // Relies on TextAnchor's numeric order, row by row with three per row: value 5 gives 5 % 3 = 2,
  // right, and 5 / 3 = 1, middle.
  const int anchor = static_cast<int>(settings.textAnchor);
  s.horizontalAlignment = anchor % 3 == 0   ? HorizontalAlignment::Left
                          : anchor % 3 == 1 ? HorizontalAlignment::Center
                                            : HorizontalAlignment::Right;
  s.verticalAlignment = anchor / 3 == 0   ? VerticalAlignment::Top
                        : anchor / 3 == 1 ? VerticalAlignment::Middle
                                          : VerticalAlignment::Bottom;
  s.richText = settings.richText;
  s.color = settings.color;
  // Stays 1 because the canvas scale is already in the font sizes and the rect; applying it here
  // as well would count it twice.
  s.rasterScale = 1.0f;
  // The caller must lay out preparedText, not the original text, or the unsupported tags would
  // reach the parser.
  preparedText = settings.richText ? LimitTags(text) : std::string(text);
  return s;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  // valid_ is needed besides the comparison: a fresh generator holds empty text and default
  // settings, which could match a real request, and an atlas change shows in neither.
  if (valid_ && lastText_ == text && SameSettings(lastSettings_, settings)) return true;
  std::string prepared;
  TextSettings s = ToTextSettings(text, settings, prepared);
  result_ = TextLayout::Layout(s, prepared);
  lastText_ = std::string(text);
  lastSettings_ = settings;
  valid_ = true;
  // This size is in scaled pixels, rounded to the nearest whole number: 27.6 becomes 28.
  fontSizeUsedForBestFit_ = static_cast<int>(std::lround(result_.fontSize));
  return true;
}

void TextGenerator::Invalidate() {
  // Result() still returns the old layout until the next Populate; only the flag and the best fit
  // size are reset.
  valid_ = false;
  fontSizeUsedForBestFit_ = 0;
}

bool TextGenerator::AtlasChanged() const {
  // An invalid result will be laid out again anyway, and one without characters has no UVs to go
  // stale.
  if (!valid_ || result_.characters.empty()) return false;
  Ref<FontAsset> font = lastSettings_.font ? lastSettings_.font : FontAsset::Default();
  return font && result_.atlasGeneration != font->Atlas().Generation();
}

float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
  // Measuring replaces the remembered result, so Result() afterwards describes this text and these
  // settings.
  Populate(text, settings);
  return result_.preferredWidth;
}

float TextGenerator::GetPreferredHeight(std::string_view text,
                                        const TextGenerationSettings& settings) {
  Populate(text, settings);
  return result_.preferredHeight;
}

// ---- Label ----

void Label::Changed() {
  cachedGenerator_.Invalidate();
  layoutGenerator_.Invalidate();
  SetVerticesDirty();
  SetLayoutDirty();
}

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = std::string(text);
  Changed();
}

// Generates a setter that returns early on an equal value, so assigning the same value repeatedly
// causes no rebuild. The row FontSize, fontSize_, int becomes Label::SetFontSize(int).
#define FUNVALE_LABEL_SETTER(Name, member, Type) \
  void Label::Set##Name(Type value) {            \
    if (member == value) return;                 \
    member = value;                              \
    Changed();                                   \
  }
FUNVALE_LABEL_SETTER(Font, font_, Ref<FontAsset>)
FUNVALE_LABEL_SETTER(FontSize, fontSize_, int)
FUNVALE_LABEL_SETTER(FontStyle, fontStyle_, Platform::FontStyle)
FUNVALE_LABEL_SETTER(LineSpacing, lineSpacing_, float)
FUNVALE_LABEL_SETTER(SupportRichText, supportRichText_, bool)
FUNVALE_LABEL_SETTER(Alignment, alignment_, TextAnchor)
FUNVALE_LABEL_SETTER(AlignByGeometry, alignByGeometry_, bool)
FUNVALE_LABEL_SETTER(HorizontalOverflow, horizontalOverflow_, HorizontalWrapMode)
FUNVALE_LABEL_SETTER(VerticalOverflow, verticalOverflow_, VerticalWrapMode)
FUNVALE_LABEL_SETTER(ResizeTextForBestFit, resizeTextForBestFit_, bool)
FUNVALE_LABEL_SETTER(ResizeTextMinSize, resizeTextMinSize_, int)
FUNVALE_LABEL_SETTER(ResizeTextMaxSize, resizeTextMaxSize_, int)
#undef FUNVALE_LABEL_SETTER

float Label::PixelsPerUnit() const {
  Ref<Platform::Canvas> canvas = Canvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextGenerationSettings Label::GetGenerationSettings(const Vector2& extents) const {
  TextGenerationSettings s;
  s.font = font_;
  s.color = color_;
  s.fontSize = fontSize_;
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.scaleFactor = PixelsPerUnit();
  s.fontStyle = fontStyle_;
  s.textAnchor = alignment_;
  s.alignByGeometry = alignByGeometry_;
  s.resizeTextForBestFit = resizeTextForBestFit_;
  s.resizeTextMinSize = resizeTextMinSize_;
  s.resizeTextMaxSize = resizeTextMaxSize_;
  s.verticalOverflow = verticalOverflow_;
  s.horizontalOverflow = horizontalOverflow_;
  s.generationExtents = extents;
  // Without a rect of its own the label keeps the struct's default pivot of (0.5, 0.5).
  if (Platform::RectTransform* rect = OwnRect()) s.pivot = rect->Pivot();
  return s;
}

Ref<Platform::Texture> Label::MainTexture() const {
  Ref<FontAsset> font = font_ ? font_ : FontAsset::Default();
  if (font) return font->AtlasTexture();
  return Graphic::MainTexture();
}

void Label::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Platform::RectTransform* rect = OwnRect();
  if (rect == nullptr) return;
  // The rect is in canvas units and is scaled to pixels for layout. At scale 2 a rect 100 wide is
  // laid out at 200, and a glyph edge at 50 comes back as 25.
  const TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
  cachedGenerator_.Populate(text_, settings);
  const float unit = 1.0f / (settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f);
  const TextLayoutResult& result = cachedGenerator_.Result();
  for (const TextCharacterInfo& c : result.characters) {
    if (!c.isVisible || c.isSprite) continue;
    // AtlasTexture stores the rows bottom-up, so v is mirrored: 0.25 in the atlas is 0.75 in the
    // texture.
    vh.AddRectQuad(c.bottomLeft * unit, c.topRight * unit, c.color,
                   {c.uvBottomLeft.x, 1.0f - c.uvBottomLeft.y},
                   {c.uvTopRight.x, 1.0f - c.uvTopRight.y});
  }
}

void Label::UpdateGeometry() {
  // The base call goes first: populating the mesh can add glyphs to the atlas, and MainTexture
  // then picks up those changes.
  MaskableGraphic::UpdateGeometry();
  if (Ref<Platform::CanvasRenderer> renderer = CanvasRenderer())
    renderer->SetTexture(MainTexture());
}

bool Label::CheckAtlas() {
  if (!cachedGenerator_.AtlasChanged()) return false;
  // Only the drawn text is redone. Preferred sizes do not depend on where glyphs sit in the atlas,
  // so the layout generator and the layout stay as they are.
  cachedGenerator_.Invalidate();
  SetVerticesDirty();
  return true;
}

void Label::OnEnable() {
  MaskableGraphic::OnEnable();
  // Registers the raw pointer, so OnDisable must take it out again.
  detail::AddAtlasUser(this);
}

void Label::OnDisable() {
  detail::RemoveAtlasUser(this);
  MaskableGraphic::OnDisable();
}

float Label::PreferredWidth() const {
  const TextGenerationSettings settings = GetGenerationSettings(Vector2::Zero());
  return layoutGenerator_.GetPreferredWidth(text_, settings) / settings.scaleFactor;
}

float Label::PreferredHeight() const {
  // Uses the rect's current width, so for wrapped text the width must be settled before the height
  // is asked for. PreferredWidth passes zero extents to the same generator, so alternating the two
  // calls usually lays out each time.
  const TextGenerationSettings settings =
      GetGenerationSettings({GetPixelAdjustedRect().Width(), 0.0f});
  return layoutGenerator_.GetPreferredHeight(text_, settings) / settings.scaleFactor;
}

}  // namespace Platform
