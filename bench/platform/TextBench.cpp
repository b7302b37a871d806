/*
 * Times the layout of one tagged paragraph in three ways: with no atlas set, with an atlas that
 * already holds its glyphs, and with automatic sizing. All three start from the same settings and
 * change at most one of them, so their figures can be compared directly. Settings are made before
 * the timed loop, which leaves font loading out of the figures.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

namespace {

// About 200 shown characters with the tags a game's caption carries.
const std::string kParagraph =
    "<b>Well done!</b> You found <color=#FFD10D>three</color> red apples and "
    "<color=red>two</color> green pears. <size=120%>Now</size> put them in the <i>basket</i> "
    "next to the <link=tree>old tree</link>, then count them again: one, two, three, four, five.";

// The library is static, so it is built on the first call and shared by every later one, and it
// outlives the settings handed out.
Platform::TextSettings ParagraphSettings() {
  static Platform::FontLibrary fonts;
  Platform::TextSettings settings;
  settings.font = fonts.DefaultFont();
  settings.fallbackFonts = fonts.FallbackFonts();
  settings.fontSize = 24.0f;
  settings.rectSize = {400.0f, 300.0f};
  settings.horizontalAlignment = Platform::HorizontalAlignment::Center;
  settings.verticalAlignment = Platform::VerticalAlignment::Middle;
  return settings;
}

void BM_TextLayoutParagraph(benchmark::State& state) {
  const Platform::TextSettings settings = ParagraphSettings();
  for (auto _ : state) {
    Platform::TextLayoutResult result = Platform::TextLayout::Layout(settings, kParagraph);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_TextLayoutParagraph);

// Glyphs already in the atlas, as on every frame after the first.
void BM_TextLayoutParagraphWithAtlas(benchmark::State& state) {
  Platform::GlyphAtlas atlas;
  Platform::TextSettings settings = ParagraphSettings();
  // The settings hold only the atlas's address, so the atlas must outlive every layout made with
  // them.
  settings.atlas = &atlas;
  // An untimed first layout, whose result is dropped, fills the atlas.
  Platform::TextLayout::Layout(settings, kParagraph);
  for (auto _ : state) {
    Platform::TextLayoutResult result = Platform::TextLayout::Layout(settings, kParagraph);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_TextLayoutParagraphWithAtlas);

void BM_TextLayoutParagraphAutoSize(benchmark::State& state) {
  Platform::TextSettings settings = ParagraphSettings();
  settings.autoSize = true;
  for (auto _ : state) {
    Platform::TextLayoutResult result = Platform::TextLayout::Layout(settings, kParagraph);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_TextLayoutParagraphAutoSize);

}  // namespace
