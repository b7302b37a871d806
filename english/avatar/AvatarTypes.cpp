/*
 * Gives the names of the dirty-part flags and answer variants, falling back to the number for a
 * value without a name. The switches have no default, which lets a compiler warn when a new
 * enumerator is not handled.
 */
#include "english/avatar/AvatarTypes.h"

namespace Velmoor::App::Wordvale {

std::string ToString(DirtyParts parts) {
  switch (parts) {
    case DirtyParts::Unknown:
      return "Unknown";
    case DirtyParts::Head:
      return "Head";
    case DirtyParts::Body:
      return "Body";
    case DirtyParts::All:
      return "All";
  }
  // Reached for unnamed values: 4 gives "4", while Head and Body together are 3 and give "All".
  return std::to_string(static_cast<std::int32_t>(parts));
}

std::string ToString(AnswerAnimationVariant variant) {
  switch (variant) {
    case AnswerAnimationVariant::WrongAnswer:
      return "WrongAnswer";
    case AnswerAnimationVariant::NeutralAnswer:
      return "NeutralAnswer";
    case AnswerAnimationVariant::RightAnswer1:
      return "RightAnswer1";
    case AnswerAnimationVariant::RightAnswer2:
      return "RightAnswer2";
    case AnswerAnimationVariant::LevelUp:
      return "LevelUp";
  }
  return std::to_string(static_cast<std::int32_t>(variant));
}

}  // namespace Velmoor::App::Wordvale
