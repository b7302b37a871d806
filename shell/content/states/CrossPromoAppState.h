#pragma once
// The state of a promotion wagon for another app of the maker: it reports the click
// ("CrossPromoWagonClicked" with the wagon's name and the install statuses of the "stories" and
// "wqk" apps), then asks the parental gate (reference CrossPromoWagon) and, once it is solved,
// starts the app when it is installed or opens its store page otherwise. Leaving the app is for
// adults in both cases. The gate's outcome is reported with the same three properties (its close
// only when it was not solved first); the state ends when the app is unknown, when the gate is
// solved, answered wrong or closed. Stopping fades the views out.

#include <map>
#include <string>

#include "base/Delegate.h"
#include "shell/content/states/ContentBaseState.h"
#include "shell/content/states/CrossPromoContent.h"

namespace Velmoor::App {

class CrossPromoAppState final : public ContentBaseState<CrossPromoContent> {
 public:
  static constexpr const char* ClickedEvent = "CrossPromoWagonClicked";

  CrossPromoAppState() = default;

  std::optional<std::string> LogName() const override { return "CrossPromoAppState"; }

  // "KT" for "stories", "WQK" for "wqk", else "unknown".
  static std::string GetAppNameForAnalytic(const std::string& appId);
  // With the gate: the callbacks follow its outcome; without: onSuccess at once.
  static void OpenAfterParentalGate(bool useParentalGate, Base::Action<> onSuccess,
                                    Base::Action<> onWrongAnswer, Base::Action<> onClosed);

 protected:
  void OnStart() override { TryStartExternalApplication(); }
  void OnStop() override;

 private:
  void TryStartExternalApplication();

  std::map<std::string, std::string> properties_;
  bool gateSolved_ = false;
};

}  // namespace Velmoor::App
