#pragma once
// Links of the app's own URL scheme ("brisola-fv://params?open_mode=classroom"), from the launch
// link and from links that open the running app (Platform::Application): the text after the one
// "?" (the whole link without one) becomes the last received action text of the notification
// service, which the navigation service then parses and acts on (ActionNavigation.h). A link
// without "brisola-fv://params", or with more than one "?", is ignored without a log line. Links
// are outside input: their private parameters never reach the log. Main thread only.

#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar {

class UrlSchemeService final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* Scheme = "brisola-fv://params";

  UrlSchemeService() = default;

  // Follows the engine's links; handles the launch link at once.
  void Initialize() override;
  void onDeepLinkActivated(const std::string& url);

  // The action text of a link of the scheme; none for a link to ignore.
  static std::optional<std::string> ActionText(const std::string& url);

 private:
  Base::Subscription deepLinks_;
};

}  // namespace Velmoor::Rarerar
