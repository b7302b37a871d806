#include "platform/ui/text/Label.h"

#include <cmath>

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
bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  return a.font == b.font && a.color == b.color && a.fontSize == b.fontSize &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
         a.scaleFactor == b.scaleFactor && a.fontStyle == b.fontStyle &&
         a.textAnchor == b.textAnchor && a.resizeTextForBestFit == b.resizeTextForBestFit &&
         a.resizeTextMinSize == b.resizeTextMinSize && a.resizeTextMaxSize == b.resizeTextMaxSize &&
         a.verticalOverflow == b.verticalOverflow && a.horizontalOverflow == b.horizontalOverflow &&
         a.generationExtents == b.generationExtents && a.pivot == b.pivot;
}

bool Supported(std::string_view tag) {
  std::string name;
  for (char c : tag) {
    if (c == '=' || c == ' ' || c == '>') break;
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (!name.empty() && name[0] == '/') name.erase(0, 1);
  return name == "b" || name == "i" || name == "size" || name == "color";
}

// The plain label knows <b>, <i>, <size> and <color>; every other tag shows as written.
std::string LimitTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      out += text[i++];
      continue;
    }
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) {
      out += "<noparse>";
      out.append(text.substr(i));
      out += "</noparse>";
      break;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    if (Supported(tag)) {
      out.append(text.substr(i, close - i + 1));
    } else {
      out += "<noparse>";
      out.append(text.substr(i, close - i + 1));
      out += "</noparse>";
    }
    i = close + 1;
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
    s.atlas = &font->Atlas();
  }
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
    const float lineEm = s.font->Metrics().lineHeight / static_cast<float>(s.font->UnitsPerEm());
    s.lineSpacing = (settings.lineSpacing - 1.0f) * lineEm * 100.0f;
  }
  s.rectSize = settings.generationExtents * scale;
  s.pivot = settings.pivot;
  s.wordWrapping = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
  s.overflowMode = settings.verticalOverflow == VerticalWrapMode::Truncate
                       ? TextOverflowMode::Truncate
                       : TextOverflowMode::Overflow;
  const int anchor = static_cast<int>(settings.textAnchor);
  s.horizontalAlignment = anchor % 3 == 0   ? HorizontalAlignment::Left
                          : anchor % 3 == 1 ? HorizontalAlignment::Center
                                            : HorizontalAlignment::Right;
  s.verticalAlignment = anchor / 3 == 0   ? VerticalAlignment::Top
                        : anchor / 3 == 1 ? VerticalAlignment::Middle
                                          : VerticalAlignment::Bottom;
  s.richText = settings.richText;
  s.color = settings.color;
  s.rasterScale = 1.0f;
  preparedText = settings.richText ? LimitTags(text) : std::string(text);
  return s;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  if (valid_ && lastText_ == text && SameSettings(lastSettings_, settings)) return true;
  std::string prepared;
  TextSettings s = ToTextSettings(text, settings, prepared);
  result_ = TextLayout::Layout(s, prepared);
  lastText_ = std::string(text);
  lastSettings_ = settings;
  valid_ = true;
  fontSizeUsedForBestFit_ = static_cast<int>(std::lround(result_.fontSize));
  return true;
}

void TextGenerator::Invalidate() {
  valid_ = false;
  fontSizeUsedForBestFit_ = 0;
}

bool TextGenerator::AtlasChanged() const {
  if (!valid_ || result_.characters.empty()) return false;
  Ref<FontAsset> font = lastSettings_.font ? lastSettings_.font : FontAsset::Default();
  return font && result_.atlasGeneration != font->Atlas().Generation();
}

float TextGenerator::GetPreferredWidth(std::string_view text,
                                       const TextGenerationSettings& settings) {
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
  const TextGenerationSettings settings = GetGenerationSettings(GetPixelAdjustedRect().Size());
  cachedGenerator_.Populate(text_, settings);
  const float unit = 1.0f / (settings.scaleFactor > 0.0f ? settings.scaleFactor : 1.0f);
  const TextLayoutResult& result = cachedGenerator_.Result();
  for (const TextCharacterInfo& c : result.characters) {
    if (!c.isVisible || c.isSprite) continue;
    vh.AddRectQuad(c.bottomLeft * unit, c.topRight * unit, c.color,
                   {c.uvBottomLeft.x, 1.0f - c.uvBottomLeft.y},
                   {c.uvTopRight.x, 1.0f - c.uvTopRight.y});
  }
}

void Label::UpdateGeometry() {
  MaskableGraphic::UpdateGeometry();
  if (Ref<Platform::CanvasRenderer> renderer = CanvasRenderer())
    renderer->SetTexture(MainTexture());
}

void Label::CheckAtlas() {
  if (cachedGenerator_.AtlasChanged()) {
    cachedGenerator_.Invalidate();
    SetVerticesDirty();
  }
}

void Label::OnEnable() {
  MaskableGraphic::OnEnable();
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
  const TextGenerationSettings settings =
      GetGenerationSettings({GetPixelAdjustedRect().Width(), 0.0f});
  return layoutGenerator_.GetPreferredHeight(text_, settings) / settings.scaleFactor;
}

}  // namespace Platform
