#pragma once
// The small value kinds of the avatar's animators: the answer variant, the eating states and the
// dirty-part flags.

#include <cstdint>
#include <string>

namespace Velmoor::App::Wordvale {

// The value written to "AnswerVariant".
enum class AnswerAnimationVariant : std::int32_t {
  WrongAnswer = 0,
  NeutralAnswer = 1,
  RightAnswer1 = 2,
  RightAnswer2 = 3,
  LevelUp = 4,
};

// The values of "EatState".
struct EatAnimationState {
  static constexpr std::int32_t Disabled = 0;
  static constexpr std::int32_t OpenMouth = 1;
  static constexpr std::int32_t Eating = 2;
};

// Which parts SetDirtyBody touches: the head is the part named "cat_head".
enum class DirtyParts : std::int32_t {
  Unknown = 0,
  Head = 1,
  Body = 2,
  All = 3,
};

// The flags' name as the runtime writes it: "Head", "All", "Unknown"; a combination that is no
// named value is its number.
std::string ToString(DirtyParts parts);
std::string ToString(AnswerAnimationVariant variant);

}  // namespace Velmoor::App::Wordvale
