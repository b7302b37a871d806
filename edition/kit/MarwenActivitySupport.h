#pragma once
// The parts of the activity controller's work that do not depend on its description type, so
// that MarwenActivityController<T> stays a thin template. Main thread only.

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "edition/core/MarwenSignals.h"

namespace Velmoor::Marwen::Core {

class LevelMarwenStateContext;
class MarwenActivityDescription;

struct MarwenActivitySupport {
  // Subscribes the handler to the level's PassButtonClicked.
  static Base::Subscription SubscribePassButton(LevelMarwenStateContext& context,
                                                Base::Action<> handler);
  // The description's IntroConversation as one sequence; none when there is nothing to play.
  static std::shared_ptr<Base::IDisposable> PlayIntroConversation(
      LevelMarwenStateContext& context, const MarwenActivityDescription& description);
  // The clip Common.Numbers[number] of the root description; an argument-out-of-range error
  // outside the list.
  static std::shared_ptr<Base::IDisposable> PlayNumberConversation(LevelMarwenStateContext& context,
                                                                   std::int32_t number);
  static void InvokeReadyToComplete(LevelMarwenStateContext& context);
  // MarwenSignals::ActivityCompleted with the context's section (none without a section
  // context) and level.
  static void SendActivityCompleted(LevelMarwenStateContext& context, const ActivityRef& activity,
                                    const MarwenActivityCompleteResult& result);
  // An index into the hero's RightAnswerVariants, from the engine random.
  static std::int32_t RandomRightAnswerIndex();
};

}  // namespace Velmoor::Marwen::Core
