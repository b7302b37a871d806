// Reads fuzzed links as links of the app's URL scheme: an action text comes only from a link of
// the scheme with at most one "?", holds no "?" itself unless it is the whole link, and parses
// into scheduled actions without failing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/actions/UrlSchemeService.h"

namespace {

class SilentLog final : public Platform::ILogHandler {
 public:
  void LogFormat(Platform::LogType, const Platform::Object*, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SilentLog silent;
  Platform::Debug::SetLogHandler(&silent);
  const std::string url(reinterpret_cast<const char*>(data), size);
  const auto actions = Velmoor::Rarerar::UrlSchemeService::ActionText(url);
  if (!actions) return 0;
  if (url.find(Velmoor::Rarerar::UrlSchemeService::Scheme) == std::string::npos) std::abort();
  const auto marks = std::count(url.begin(), url.end(), '?');
  if (marks > 1) std::abort();
  if (marks == 1 && actions->find('?') != std::string::npos) std::abort();
  if (marks == 0 && *actions != url) std::abort();
  Velmoor::Rarerar::ScheduledActions::ScheduledActionsService service;
  service.ParseActions(*actions);
  return 0;
}
