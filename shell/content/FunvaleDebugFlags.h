#pragma once
// The app's static debug switches (the debug menu lists them in its groups).

namespace Velmoor::App {

struct FunvaleDebugFlags {
  // Group "AbTest": the train and tiled menus ignore the menu-order test option
  // ("MainMenuABTests") and show the contents in configuration order.
  static inline bool OmitMainMenuABTest = false;
};

}  // namespace Velmoor::App
