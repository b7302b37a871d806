/*
 * Helpers that the state templates call: log text for state changes, the random reseed run before
 * a state starts, and the logging of errors caught from hooks and subscribers.
 */
#include "framework/core/states/StateMachine.h"

#include "base/Errors.h"
#include "framework/core/states/StateStart.h"
#include "platform/engine/Random.h"

namespace Quarn::States::detail {

std::string DecoratedName(const IState* state) {
  if (state == nullptr) return "null";
  const std::optional<Platform::Color> color = state->LogColor();
  // The state's own LogColor wins; a state that gives none is shown in light blue.
  return LogUtil::Colored(LogUtil::Bold(LogUtil::MessengerName(*state)),
                          color.value_or(ColorUtils::ToColor(Colors::lightblue)));
}

void LogChangeToNull(const IStateMachine& machine, const IState& state) {
  LogUtil::Log(machine,
               "Changing state " +
                   LogUtil::BoldColored(LogUtil::ClassName(typeid(state)), Colors::darkblue) +
                   " > null");
}

void ReseedRandomForStart() { Platform::Random::Reseed(); }

// Logs and returns, so the protocol step that caught the error carries on.
void LogContained(const ILogMessenger& sender, const char* what, const std::exception_ptr& error) {
  LogUtil::LogError(sender, std::string(what) + " failed: " + Base::DescribeException(error));
}

}  // namespace Quarn::States::detail
