#pragma once
// An owner of a server save (every game content is one): the account registers it by its
// ServerSaveName and hands it the server's copy. The registry holds the owner's lifetime token
// beside it, so an owner that ends without unregistering (a content descriptor reloaded, a
// service torn down) is never reached through the registry again.

#include <memory>
#include <string>

#include "shell/content/ServerSaveContainer.h"

namespace Velmoor::App {

class IAccountServerSave {
 public:
  IAccountServerSave() = default;
  // A copy is another owner, with a life of its own.
  IAccountServerSave(const IAccountServerSave&) : IAccountServerSave() {}
  IAccountServerSave& operator=(const IAccountServerSave&) { return *this; }
  virtual ~IAccountServerSave() = default;

  virtual std::string ServerSaveName() const = 0;
  // The owner replaces its local save with the server's copy.
  virtual void SaveFromServerSaveContainer(const ServerSaveContainer& container) = 0;
  // The current save; none when there is nothing to save.
  virtual std::optional<ServerSaveContainer> GetSaveContainer() = 0;

  // Expires when this owner is destroyed.
  std::weak_ptr<const void> SaveOwnerLifetime() const noexcept { return lifetime_; }

 private:
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace Velmoor::App
