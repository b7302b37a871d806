/*
 * Carries out the level-facing steps of MarwenActivityController that don't depend on its
 * description type. Each function is handed the level context and keeps no state of its own.
 * Playbacks and the pass button subscription go back to the caller, which owns them and ends them
 * by disposal. Readiness goes out through the level's own signals, completion through the edition
 * context's signals.
 */
#include "edition/kit/MarwenActivitySupport.h"

#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/kit/MarwenHeroController.h"
#include "platform/engine/Random.h"

namespace Velmoor::Marwen::Core {

Base::Subscription MarwenActivitySupport::SubscribePassButton(LevelMarwenStateContext& context,
                                                              Base::Action<> handler) {
  return context.Signals().PassButtonClicked.Subscribe(std::move(handler));
}

std::shared_ptr<Base::IDisposable> MarwenActivitySupport::PlayIntroConversation(
    LevelMarwenStateContext& context, const MarwenActivityDescription& description) {
  const auto& player = context.MarwenContext()->ConversationPlayer();
  // With no player the result is null, which the controller's Own skips, so the activity runs on
  // silently.
  if (!player) return nullptr;
  return player->Play(description.IntroConversation);
}

std::shared_ptr<Base::IDisposable> MarwenActivitySupport::PlayNumberConversation(
    LevelMarwenStateContext& context, std::int32_t number) {
  const auto& provider = context.MarwenContext();
  const auto& player = provider->ConversationPlayer();
  const auto& description = provider->MarwenDescription();
  if (!player || !description) return nullptr;
  const auto& numbers = description->Common.Numbers;
  // The number is itself the index, so a list of 11 entries accepts 0 to 10. This check comes
  // after the null return above, so without a player no number throws.
  if (number < 0 || static_cast<std::size_t>(number) >= numbers.size())
    throw Base::ArgumentOutOfRangeException("number", "No spoken number " + std::to_string(number));
  return player->Play(numbers[static_cast<std::size_t>(number)]);
}

void MarwenActivitySupport::InvokeReadyToComplete(LevelMarwenStateContext& context) {
  context.Signals().InvokeActivityReadyToComplete();
}

void MarwenActivitySupport::SendActivityCompleted(LevelMarwenStateContext& context,
                                                  const ActivityRef& activity,
                                                  const MarwenActivityCompleteResult& result) {
  // The receivers may end the level, and with it this context: hold what is sent.
  const std::shared_ptr<MarwenContextProvider> provider = context.MarwenContext();
  // Copied before sending, and the context isn't touched after the send.
  const SectionRef section = context.SectionDescription();
  const LevelRef level = context.LevelDescription();
  provider->Signals().SendActivityCompleted(section, level, activity, result);
}

std::int32_t MarwenActivitySupport::RandomRightAnswerIndex() {
  // The size is an exclusive upper bound, so the result can index RightAnswerVariants directly.
  return Platform::Random::Range(
      0, static_cast<int>(MarwenHeroController::RightAnswerVariants().size()));
}

}  // namespace Velmoor::Marwen::Core
