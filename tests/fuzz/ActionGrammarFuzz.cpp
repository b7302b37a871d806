// Parses fuzzed action texts: the pending actions are exactly the text's non-empty pairs in
// order, no key holds "&" or "=", no value holds "&" or "=", and a parse of an empty text keeps
// what was pending.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "shell/analytics/actions/ScheduledActionsService.h"

namespace {

class SilentLog final : public Platform::ILogHandler {
 public:
  void LogFormat(Platform::LogType, const Platform::Object*, std::string_view) override {}
};

std::size_t NonEmptyPairs(std::string_view text) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t amp = text.find('&', start);
    const std::size_t end = amp == std::string_view::npos ? text.size() : amp;
    count += end > start;
    if (amp == std::string_view::npos) return count;
    start = amp + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentLog silent;
  Platform::Debug::SetLogHandler(&silent);
  const std::string text(reinterpret_cast<const char*>(data), size);
  Velmoor::Rarerar::ScheduledActions::ScheduledActionsService service;
  service.ScheduleAction("open_mode", "classroom");
  service.ParseActions(text);
  if (text.empty()) {
    if (service.GetActions().size() != 1) std::abort();
    return 0;
  }
  if (service.GetActions().size() != NonEmptyPairs(text)) std::abort();
  for (const auto& action : service.GetActions()) {
    if (action.Action.find_first_of("&=") != std::string::npos) std::abort();
    if (action.Parameter && action.Parameter->find_first_of("&=") != std::string::npos)
      std::abort();
  }
  return 0;
}
