#pragma once
// A developer switch: with DisableHud set, the home buttons of the section and level selection
// windows and the back and pass buttons of the level window stay hidden. Nothing in the app sets
// it. Main thread only.

namespace Velmoor::Marwen::Core {

struct MarwenUiDebugFlags {
  static inline bool DisableHud = false;
};

}  // namespace Velmoor::Marwen::Core
