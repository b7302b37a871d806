#pragma once
// The enabled video players of one engine and their frame hook (render phase). Made on first use
// and owned by the hook, so it ends with its engine.

#include <vector>

#include "base/Event.h"

namespace Platform {
class VideoPlayer;
}

namespace Platform::detail {

class VideoWorld {
 public:
  // The current engine's (made on first use); InvalidOperationException without an engine.
  static VideoWorld& Current();
  // Null when the current engine has none yet.
  static VideoWorld* Existing();

  void Add(VideoPlayer* player);
  void Remove(VideoPlayer* player);

 private:
  void Update();

  std::vector<VideoPlayer*> players_;
  Base::Subscription hook_;
};

}  // namespace Platform::detail
