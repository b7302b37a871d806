#pragma once
// Playbacks an activity's part started. A playback ends by disposing itself: owned through
// AddDisposable it would be let go, and freed, in the middle of that; held here it lives until its
// owner goes, and the ones still playing then stop with it. Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "framework/core/disposables/DisposableBase.h"

namespace Velmoor::Marwen::Core {

class MarwenKeptPlaybacks {
 public:
  void Keep(Quarn::Disposable::DisposableBase& owner,
            std::shared_ptr<Quarn::Disposable::DisposableBase> playback) {
    if (!playback || owner.IsDisposed()) return;
    if (_playbacks.empty())
      owner.AddDisposable([this] {
        for (const auto& held : _playbacks)
          if (!held->IsDisposed()) held->Dispose();
      });
    _playbacks.push_back(std::move(playback));
  }

 private:
  std::vector<std::shared_ptr<Quarn::Disposable::DisposableBase>> _playbacks;
};

}  // namespace Velmoor::Marwen::Core
