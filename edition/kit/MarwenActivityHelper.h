#pragma once
// Helpers of the number activities: distractor numbers and numbers written as inline sprites.
// The sprite text of an integer is cached for the life of the process (unsynchronised: main
// thread only).

#include <string>
#include <unordered_map>
#include <vector>

namespace Velmoor::Marwen::Core {

struct MarwenActivityHelper {
  // 0 to maxNumber inclusive, ascending, without the excluded values (empty for a negative max).
  static std::vector<int> GetOtherNumbers(int maxNumber, const std::vector<int>& excludeNumber);
  // One "<sprite=C tint=1>" per character C of the number's decimal text; cached.
  static const std::string& ConvertIntToSpriteSequence(int number);
  // One "<sprite=N tint=1>" per letter or digit ('0'-'9' 0-9, 'A'-'Z' 10-35, 'a'-'z' 36-61);
  // every other character copied unchanged.
  static std::string ConvertToSpriteSequence(const std::string& text);

  static std::unordered_map<int, std::string>& NumberFromSpriteCache();
};

}  // namespace Velmoor::Marwen::Core
