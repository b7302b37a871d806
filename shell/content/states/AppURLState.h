#pragma once
// The state of a menu entry that opens another app: the views fade out, the parental gate is
// asked (leaving the app is for adults, whether to the app or to its store page), then the app
// named by the content starts, or when it cannot be started its store page opens (an allowed
// web or store address only). The state ends after the attempt, or when the gate closes
// unsolved, which opens nothing.

#include "shell/content/states/AppURLContent.h"
#include "shell/content/states/ContentBaseState.h"

namespace Velmoor::App {

class AppURLState final : public ContentBaseState<AppURLContent> {
 public:
  AppURLState() = default;

  std::optional<std::string> LogName() const override { return "AppURLState"; }

 protected:
  void OnStart() override;
  void OnStop() override {}

 private:
  void TryStartExternalApp();
};

}  // namespace Velmoor::App
