#pragma once
// The main-menu app state, in its least form until the menu itself is part of the app: it
// uncovers the screen the loading (or a game) covered and answers what the shell asks of it: the
// worksheets flag set by an install link, the pending "open_mode=worksheets" action, and the
// call-your-parents voice (none yet: empty playback).

#include <memory>

#include "framework/engine/sound/AudioInfo.h"
#include "shell/app/states/AppStateBase.h"

namespace Velmoor::App {

class MenuState : public AppStateBase {
 public:
  static constexpr const char* ProcessPlace = "main_menu";

  MenuState() = default;

  // Set by the loading state when the install link asks for the worksheets.
  static inline bool WorksheetStartFromDeeplink = false;
  // True when it took a pending "open_mode" "worksheets" action for "main_menu" (the worksheets
  // open then).
  bool ReactOnScheduledAction();
  bool WorksheetsOpened() const noexcept { return worksheetsOpened_; }
  static Quarn::Sound::AudioInfo PlayCallYourParentsVoice();

  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.4f, 0.9f, 0.4f, 1.0f);
  }

 protected:
  void OnStart() override;
  void OnStop() override {}

 private:
  bool worksheetsOpened_ = false;
};

}  // namespace Velmoor::App
