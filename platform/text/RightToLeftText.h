#pragma once
// Right-to-left text prepared for labels that lay characters out in the order they are stored.
//
// Detection: a text is right-to-left input when its first letter outside rich-text tags belongs
// to a right-to-left script (Arabic, Hebrew, Syriac, Thaana, N'Ko).
//
// Shaping follows the Unicode bidi algorithm (FriBidi) with a right-to-left paragraph: Arabic
// letters are joined into their presentation forms (lam-alef as one ligature), brackets of
// right-to-left runs are mirrored, and each line is put into display order, so numbers and
// Latin words in it keep reading left to right. Shape gives that display order reversed, the
// form a label with the right-to-left flag stores (TextLayout.h): Reverse(Shape(text)) is the
// stored text, whose tags open before they close again. DisplayForm gives the same lines for a
// label without the flag: each line in display order, held there by a left-to-right override,
// the lines in reading order.
//
// Tags ("<" up to the next ">") are kept whole, cost no joining between the letters around them
// and travel with the text they mark; "<br>" and "\n" end a line. Never fails: text that is not
// valid UTF-8 is decoded with replacement characters.

#include <string>
#include <string_view>

namespace Platform {

struct RightToLeftOptions {
  // Off: tags are ordinary characters.
  bool fixTags = true;
  // Off: European digits become Arabic-Indic ones (Persian forms with farsi).
  bool preserveNumbers = true;
  bool farsi = false;
};

struct RightToLeftText {
  static bool IsRightToLeftInput(std::string_view text);
  static std::string Shape(std::string_view text, const RightToLeftOptions& options = {});
  static std::string DisplayForm(std::string_view text, const RightToLeftOptions& options = {});
  // By code point.
  static std::string Reverse(std::string_view text);
};

}  // namespace Platform
