#pragma once
// File names matched against simple patterns, as the content-bundle lists give bundle names:
// "level_*.bundle" matches "LEVEL_2.bundle" and "level_.bundle" but not "level_2_bundle". A
// pattern is a regular expression in which "." is a plain point, "*" any run of characters and
// "?" any one character, matched against the whole name without regard to letter case; every
// other character keeps its regular-expression meaning ("+", "^", brackets…). A pattern that is
// no valid expression matches nothing, with one logged error per check. Any thread.

#include <string_view>

namespace Quarn::IO {

struct FileNamesUtil {
  // The text holds one of '*', '+', '?', '^' (a point alone is no pattern).
  static bool ContainsPatternExpression(std::string_view text);
  // A pattern: MatchesSimpleExpression; otherwise exact, case-sensitive equality.
  static bool CheckPattern(std::string_view pattern, std::string_view name);
  static bool MatchesSimpleExpression(std::string_view pattern, std::string_view fileName);
};

// Paths below a base folder.
struct PathUtil {
  // What follows `relativeTo` and one separator in `path` ("a/b", "a/b/c.txt" → "c.txt"). A path
  // shorter than that is a Base::ArgumentOutOfRangeException.
  static std::string GetRelativePath(std::string_view relativeTo, std::string_view path);
};

}  // namespace Quarn::IO
