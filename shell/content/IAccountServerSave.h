#pragma once
// An owner of a server save (every game content is one): the account registers it by its
// ServerSaveName and hands it the server's copy.

#include <memory>
#include <string>

#include "shell/content/ServerSaveContainer.h"

namespace Velmoor::App {

class IAccountServerSave {
 public:
  virtual ~IAccountServerSave() = default;
  virtual std::string ServerSaveName() const = 0;
  // The owner replaces its local save with the server's copy.
  virtual void SaveFromServerSaveContainer(const ServerSaveContainer& container) = 0;
  // The current save; none when there is nothing to save.
  virtual std::optional<ServerSaveContainer> GetSaveContainer() = 0;
};

}  // namespace Velmoor::App
