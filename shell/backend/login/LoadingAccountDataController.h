#pragma once
// The login window's loading pane: after a sign-in it shows its panel and loads the account's
// data from the backend (the e-mail account's server record); when the load ends, successful or
// not, LoadingDataCompleted is raised. Hide and Dispose stop a load still running, so that its
// late end changes nothing.

#include <memory>

#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::Rarerar::Remote {
class IRemoteCommand;
}

namespace Velmoor::Rarerar::Account {

class LoadingAccountDataController final
    : public std::enable_shared_from_this<LoadingAccountDataController> {
 public:
  explicit LoadingAccountDataController(Platform::Ref<Platform::GameObject> panel);
  ~LoadingAccountDataController();

  void Show();
  void Hide();
  void Dispose();
  Base::Event<>& LoadingDataCompleted() { return loadingDataCompleted_; }

 private:
  void StopLoad();

  Platform::Ref<Platform::GameObject> panel_;
  std::shared_ptr<Remote::IRemoteCommand> load_;
  bool loading_ = false;
  Base::Event<> loadingDataCompleted_;
};

}  // namespace Velmoor::Rarerar::Account
