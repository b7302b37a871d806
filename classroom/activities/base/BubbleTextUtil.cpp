/*
 * Turns a number into rows of text by filling in authored patterns. A number up to 5 uses its own
 * pattern, while a larger one is built from the pattern for 5 and the pattern for the remainder,
 * split into rows and joined side by side. The checks come before the joining, so a failure yields
 * an empty string and no half-built text. The functions keep no state between calls.
 */
#include "classroom/activities/base/BubbleTextUtil.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace bubble_text_detail {

constexpr std::string_view kLogPrefix = "BubbleTextUtil";

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty; the callers pass one character.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  std::size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    at += with.size();
  }
}

// The result has at least one row: empty text gives one empty row, "a\nb" gives two rows, and a
// line feed at the end gives a last empty row.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    rows.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return rows;
    start = end + 1;
  }
}

// A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
// length.
std::string Blanks(std::int32_t count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

// Numbers count from 1 while the list counts from 0, so a list of five patterns accepts 1 to 5.
// Callers test this before they index with number - 1.
bool HasPattern(const std::vector<BubbleTextUtil::NumbersPattern>& pattern, std::int32_t number) {
  if (number >= 1 && static_cast<std::size_t>(number) <= pattern.size()) return true;
  Quarn::LogUtil::LogErrorPrefix(
      kLogPrefix, Base::Format("There is no dot pattern for {0}; nothing is drawn.", number));
  return false;
}

}  // namespace bubble_text_detail

using namespace bubble_text_detail;

std::string BubbleTextUtil::CreateOnePatternText(const std::vector<NumbersPattern>& pattern,
                                                 std::int32_t number, const std::string& itemText,
                                                 std::int32_t spaceSize) {
  if (!HasPattern(pattern, number)) return {};
  std::string text = pattern[static_cast<std::size_t>(number - 1)].Pattern();
  // The gaps are filled before the dots. In the other order a "-" inside itemText, for instance in
  // a tag, would be turned into blanks too.
  ReplaceAll(text, "-", Blanks(spaceSize));
  ReplaceAll(text, "$", itemText);
  return text;
}

std::string BubbleTextUtil::CreateBubbleText(const std::vector<NumbersPattern>& pattern,
                                             std::int32_t number, const std::string& itemText,
                                             float fontSize, std::int32_t spaceSize) {
  // Authored sizes read the same on every device, whatever its culture.
  const std::string prefix = Base::Format("<size={0}/>", fontSize);
  if (number < 1 || number > 10) {
    Quarn::LogUtil::LogErrorPrefix(
        kLogPrefix,
        Base::Format("The bubble draws 1 to 10 dots, not {0}; nothing is drawn.", number));
    return {};
  }
  if (number <= 5) {
    if (!HasPattern(pattern, number)) return {};
    return prefix + CreateOnePatternText(pattern, number, itemText, spaceSize);
  }
  // Both parts are checked before either is built: 8 needs the patterns for 5 and for 3.
  if (!HasPattern(pattern, 5) || !HasPattern(pattern, number - 5)) return {};
  std::vector<std::string> five = Rows(CreateOnePatternText(pattern, 5, itemText, 1));
  const std::vector<std::string> rest =
      Rows(CreateOnePatternText(pattern, number - 5, itemText, 1));
  const std::string joint = Blanks(spaceSize);
  const auto append = [&](std::size_t row, std::size_t restRow) {
    five[row] += joint;
    five[row] += rest[restRow];
  };
  // The rest's rows go beside the 5's first three rows; a 5 with fewer rows has no room.
  const std::size_t needed = rest.size() == 1 ? 2 : rest.size() <= 3 ? 3 : 0;
  // Keeps the appends below within the rows of the 5: one row is placed at index 1, and the last
  // of two or three rows at index 2.
  if (five.size() < needed) {
    Quarn::LogUtil::LogErrorPrefix(
        kLogPrefix, Base::Format("The dot pattern for 5 has {0} rows, too few beside {1}; nothing "
                                 "is drawn.",
                                 static_cast<std::int32_t>(five.size()), number - 5));
    return {};
  }
  // A single row goes beside the middle row, two rows go beside the first and third, and three
  // rows are matched one to one. For 7 with a two-row pattern for 2, the middle row of the 5 stays
  // as it is.
  switch (rest.size()) {
    case 1:
      append(1, 0);
      break;
    case 2:
      append(0, 0);
      append(2, 1);
      break;
    case 3:
      for (std::size_t i = 0; i < 3; ++i) append(i, i);
      break;
    default:
      break;
  }
  std::string text = prefix;
  for (std::size_t i = 0; i < five.size(); ++i) {
    if (i > 0) text += '\n';
    text += five[i];
  }
  return text;
}

}  // namespace Velmoor::App::Classroom
