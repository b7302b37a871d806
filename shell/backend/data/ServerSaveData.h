#pragma once
// The server save of a set of save-data objects, shared by the game descriptors and the
// server-synchronised save services: the container holds one text per object in order, and the
// server's copy hands each object its text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/content/ServerSaveContainer.h"

namespace Velmoor::Rarerar::Data {

class IServerSerializableData;

struct ServerSaveData {
  using Objects = std::vector<std::shared_ptr<IServerSerializableData>>;

  // None when there is nothing to save: no objects, an empty one, or a last one without text
  // (no file yet).
  static std::optional<App::ServerSaveContainer> MakeContainer(std::int32_t saveVersion,
                                                               const Objects& objects);
  // Each object takes its text through Deserialize and logs "Saved from server <name>.
  // StringData length:<n>"; one that fails (also one without a text) is logged with its error
  // and the next still applied. The caller checks the version and writes the closing line.
  static void Apply(const App::ServerSaveContainer& container, const Objects& objects,
                    const std::string& saveName);
};

}  // namespace Velmoor::Rarerar::Data
