#include "games/alphabet/minigames/detail/Marks.h"

namespace Velmoor::App::Alphabet::detail {

std::string RemoveNameMarks(std::string_view name, bool removeDollar) {
  std::string result;
  result.reserve(name.size());
  // The marks are ASCII, so no byte of a longer UTF-8 sequence can match them.
  for (char c : name) {
    if (c == '|' || c == '[' || c == ']' || (removeDollar && c == '$')) continue;
    result.push_back(c);
  }
  return result;
}

}  // namespace Velmoor::App::Alphabet::detail
