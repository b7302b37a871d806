#pragma once
// Fixtures for the text tests: the installed DejaVu fonts (loaded once), a log capture and
// helpers to read a layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "tests/support/LogCapture.h"

namespace Platform::TextTesting {

inline FontLibrary& Fonts() {
  static FontLibrary library;
  return library;
}

inline std::shared_ptr<Font> Sans() { return Fonts().DefaultFont(); }
// DejaVu Serif has no Arabic or Hebrew: the fallback tests draw those from DejaVu Sans.
inline std::shared_ptr<Font> Serif() { return Fonts().Load("DejaVuSerif.ttf"); }

// Font units of DejaVu Sans to label units at a size.
inline float Units(float fontUnits, float size) { return fontUnits * size / 2048.0f; }

// DejaVu Sans at 20 in a 200 x 100 rectangle with its pivot at the top left, so that x runs
// from 0 and y from 0 downwards.
inline TextSettings Settings(float size = 20.0f) {
  TextSettings settings;
  settings.font = Sans();
  settings.fallbackFonts = Fonts().FallbackFonts();
  settings.fontSize = size;
  settings.rectSize = {200.0f, 100.0f};
  settings.pivot = {0.0f, 1.0f};
  return settings;
}

// The shown characters of each line, in source order.
inline std::vector<std::u32string> LineTexts(const TextLayoutResult& r) {
  std::vector<std::u32string> lines;
  for (const TextLineInfo& line : r.lines) {
    std::u32string text;
    for (int i = line.firstCharacterIndex; i <= line.lastCharacterIndex; ++i) {
      if (r.characters[i].lineIndex >= 0) text += r.characters[i].character;
    }
    lines.push_back(text);
  }
  return lines;
}

// The visible characters from left to right.
inline std::u32string VisualOrder(const TextLayoutResult& r) {
  std::vector<const TextCharacterInfo*> visible;
  for (const TextCharacterInfo& ch : r.characters) {
    if (ch.isVisible) visible.push_back(&ch);
  }
  std::stable_sort(visible.begin(), visible.end(),
                   [](auto* a, auto* b) { return a->bottomLeft.x < b->bottomLeft.x; });
  std::u32string text;
  for (const TextCharacterInfo* ch : visible) text += ch->character;
  return text;
}

inline const TextCharacterInfo& CharAt(const TextLayoutResult& r, char32_t c, int nth = 0) {
  for (const TextCharacterInfo& ch : r.characters) {
    if (ch.character == c && nth-- == 0) return ch;
  }
  ADD_FAILURE() << "no character U+" << std::hex << static_cast<unsigned>(c);
  static const TextCharacterInfo none;
  return none;
}

using Testing::LogCapture;

}  // namespace Platform::TextTesting
