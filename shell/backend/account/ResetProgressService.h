#pragma once
// The base of the service that lists the games whose progress the parents' window can reset
// (the app's own service builds the list).

#include <functional>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Object.h"

namespace Velmoor::Rarerar::Account {

class ResetProgressService : public Quarn::Service::ServiceBase {
 public:
  struct MiniGame {
    Platform::Ref<Platform::Sprite> Icon;
    std::function<bool()> HasProgress;
    // Clears the local progress and answers whether it is cleared; the completion (may be
    // empty) hears later whether the server copy was cleared too (true at once where there is
    // none to clear).
    std::function<bool(std::function<void(bool serverCleared)>)> ResetProgressFunc;
  };

  virtual std::vector<MiniGame> GetMiniGames() = 0;

 protected:
  ResetProgressService() = default;
};

}  // namespace Velmoor::Rarerar::Account
