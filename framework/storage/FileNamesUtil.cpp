/*
 * Translates a simple pattern into an ECMAScript regular expression and matches a whole name
 * against it, or compares plainly when the pattern holds no special character. It also cuts a base
 * folder off a path by length.
 */
#include "framework/storage/FileNamesUtil.h"

#include <regex>
#include <string>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"

namespace Quarn::IO {

bool FileNamesUtil::ContainsPatternExpression(std::string_view text) {
  return text.find_first_of("*+?^") != std::string_view::npos;
}

bool FileNamesUtil::CheckPattern(std::string_view pattern, std::string_view name) {
  // This choice also decides letter case: "a.txt" does not match "A.txt", but "a*.txt" does.
  if (ContainsPatternExpression(pattern)) return MatchesSimpleExpression(pattern, name);
  return pattern == name;
}

bool FileNamesUtil::MatchesSimpleExpression(std::string_view pattern, std::string_view fileName) {
  // "level_*.bundle" becomes "^level_.*[.]bundle$".
  std::string expression = "^";
  for (char c : pattern) {
    switch (c) {
      case '.':
        expression += "[.]";
        break;
      case '*':
        expression += ".*";
        break;
      case '?':
        expression += '.';
        break;
      default:
        expression += c;
        break;
    }
  }
  expression += '$';
  try {
    const std::regex regex(expression, std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(fileName.begin(), fileName.end(), regex);
  } catch (const std::regex_error& e) {
    LogUtil::LogErrorPrefix("FileNamesUtil", "The pattern \"" + std::string(pattern) +
                                                 "\" is no valid expression and matches "
                                                 "nothing: " +
                                                 e.what());
    return false;
  }
}

std::string PathUtil::GetRelativePath(std::string_view relativeTo, std::string_view path) {
  // Only lengths are compared, so the caller must pass a path that begins with relativeTo, given
  // without a trailing separator. For "a/b", the path "a/b" throws and "a/b/" gives an empty
  // string.
  if (path.size() < relativeTo.size() + 1) {
    throw Base::ArgumentOutOfRangeException("path", "The path '" + std::string(path) +
                                                        "' does not continue below '" +
                                                        std::string(relativeTo) + "'.");
  }
  return std::string(path.substr(relativeTo.size() + 1));
}

}  // namespace Quarn::IO
