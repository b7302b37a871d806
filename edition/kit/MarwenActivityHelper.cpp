/*
 * Builds number lists for activities and turns numbers or text into runs of inline sprite tags.
 * Both converters append through AppendSprite, but only the integer one stores its result, in the
 * map NumberFromSpriteCache shares.
 */
#include "edition/kit/MarwenActivityHelper.h"

#include <algorithm>

namespace Velmoor::Marwen::Core {

namespace {

void AppendSprite(std::string& text, const std::string& name) {
  text += "<sprite=";
  text += name;
  text += " tint=1>";
}

}  // namespace

std::unordered_map<int, std::string>& MarwenActivityHelper::NumberFromSpriteCache() {
  static std::unordered_map<int, std::string> cache;
  return cache;
}

std::vector<int> MarwenActivityHelper::GetOtherNumbers(int maxNumber,
                                                       const std::vector<int>& excludeNumber) {
  std::vector<int> numbers;
  // A maximum of 3 with 1 excluded gives 0, 2, 3; repeated exclusions change nothing.
  for (int n = 0; n <= maxNumber; ++n)
    if (std::find(excludeNumber.begin(), excludeNumber.end(), n) == excludeNumber.end())
      numbers.push_back(n);
  return numbers;
}

const std::string& MarwenActivityHelper::ConvertIntToSpriteSequence(int number) {
  auto& cache = NumberFromSpriteCache();
  if (const auto found = cache.find(number); found != cache.end()) return found->second;
  std::string text;
  text.reserve(100);
  for (const char c : std::to_string(number)) AppendSprite(text, std::string(1, c));
  // The returned reference points into the map, whose entries stay put when it rehashes, so later
  // insertions leave it valid; erasing the entry would not.
  return cache.emplace(number, std::move(text)).first->second;
}

std::string MarwenActivityHelper::ConvertToSpriteSequence(const std::string& text) {
  std::string result;
  result.reserve(100);
  for (const char c : text) {
    int index = -1;
    if (c >= '0' && c <= '9')
      index = c - '0';
    else if (c >= 'A' && c <= 'Z')
      index = 10 + (c - 'A');
    else if (c >= 'a' && c <= 'z')
      index = 36 + (c - 'a');
    // Letters become one tag with a possibly two-digit index: 'b' gives 36 + 1 = 37.
    if (index < 0)
      result += c;
    else
      AppendSprite(result, std::to_string(index));
  }
  return result;
}

}  // namespace Velmoor::Marwen::Core
