#pragma once
// What a conversation asks of the avatar it animates (the avatar controllers implement it): the
// swipe it can wait for, and the moves and states it shows while the conversation speaks,
// listens and judges. Main thread only.

#include <cstdint>
#include <string>

#include "base/Event.h"

namespace Velmoor::App::Wordvale {

// Defined with the avatar (WrongAnswer 0, NeutralAnswer 1, RightAnswer1 2, RightAnswer2 3,
// LevelUp 4); the conversations only pass its values on.
enum class AnswerAnimationVariant : std::int32_t;

class IConversationTargetAvatar {
 public:
  virtual ~IConversationTargetAvatar() = default;

  virtual Base::Event<>& SwipeOnAvatar() = 0;
  virtual void Hello() = 0;
  virtual void SetTalk(bool talk) = 0;
  virtual void SetListening(bool listening) = 0;
  virtual void SetThinking(bool thinking) = 0;
  virtual void Shake() = 0;
  virtual void Swipe() = 0;
  virtual void Answered(AnswerAnimationVariant answerVariant) = 0;
  virtual void Sad() = 0;
  virtual void PlayAnimation(const std::string& name, float normalizedTransitionDuration) = 0;
};

}  // namespace Velmoor::App::Wordvale
