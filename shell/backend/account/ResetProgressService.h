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
    std::function<bool()> ResetProgressFunc;
  };

  virtual std::vector<MiniGame> GetMiniGames() = 0;

 protected:
  ResetProgressService() = default;
};

}  // namespace Velmoor::Rarerar::Account
