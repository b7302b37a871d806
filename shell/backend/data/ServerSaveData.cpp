/*
 * Packs an ordered list of save-data objects into one server container and hands a received
 * container back to them. Position is the only link between an object and its text, so both
 * directions need the same objects in the same order.
 */
#include "shell/backend/data/ServerSaveData.h"

#include <exception>
#include <stdexcept>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/backend/data/IDataController.h"

namespace Velmoor::Rarerar::Data {

using Quarn::LogUtil;

std::optional<App::ServerSaveContainer> ServerSaveData::MakeContainer(std::int32_t saveVersion,
                                                                      const Objects& objects) {
  if (objects.empty()) return std::nullopt;
  App::ServerSaveContainer container;
  container.SaveVersion = saveVersion;
  // Every slot starts without text, and each object fills its own slot by reference.
  container.StringData.emplace(objects.size());
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i]) return std::nullopt;
    objects[i]->Serialize((*container.StringData)[i]);
  }
  // Only the last slot decides: of two objects, a missing first text still yields a container, a
  // missing second yields none.
  if (!container.StringData->back()) return std::nullopt;
  return container;
}

void ServerSaveData::Apply(const App::ServerSaveContainer& container, const Objects& objects,
                           const std::string& saveName) {
  const std::size_t length = container.StringData ? container.StringData->size() : 0;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The try sits inside the loop so that a failure costs only its own element.
    try {
      if (!objects[i]) throw std::runtime_error("no save-data controller");
      if (i >= length || !(*container.StringData)[i])
        throw std::runtime_error(Base::Format("no text for element {0}", i));
      objects[i]->Deserialize(*(*container.StringData)[i]);
      LogUtil::Log(Base::Format("Saved from server {0}. StringData length:{1}", saveName, length));
    } catch (const std::exception& e) {
      LogUtil::LogError(saveName + ": " + LogUtil::ToFullErrorMessage(e));
    }
  }
}

}  // namespace Velmoor::Rarerar::Data
