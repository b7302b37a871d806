#pragma once
// BubbleTextUtil: the rich text that draws a count as dots in the level screen's speech bubble.
// Each count from 1 to 5 has an authored pattern (NumbersPattern.h): "$" is a dot, "-" a gap, a
// line feed starts a row. A count from 6 to 10 is the 5 with the rest set to its right, joined
// row by row. A count whose pattern is missing is logged and draws nothing, so the lesson goes
// on with an empty bubble. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace Velmoor::App::Classroom {

struct BubbleTextUtil {
  // One count's pattern as the authors wrote it.
  struct NumbersPattern {
    std::string _pattern;

    const std::string& Pattern() const noexcept { return _pattern; }
    bool operator==(const NumbersPattern&) const = default;
  };

  // Entry number − 1 with every gap made spaceSize blanks and every dot itemText; empty (and
  // logged) when the list holds no such entry.
  static std::string CreateOnePatternText(const std::vector<NumbersPattern>& pattern,
                                          std::int32_t number, const std::string& itemText,
                                          std::int32_t spaceSize);
  // "<size=fontSize/>" (invariant number format) and the dots of number (1 to 10). For 6 to 10
  // the gaps inside both parts are one blank and spaceSize blanks join them. Empty (and logged)
  // for a count outside 1 to 10, a missing pattern, or a 5 too short for the rest's rows.
  static std::string CreateBubbleText(const std::vector<NumbersPattern>& pattern,
                                      std::int32_t number, const std::string& itemText,
                                      float fontSize, std::int32_t spaceSize);
};

}  // namespace Velmoor::App::Classroom
