/*
 * Locates the save file and tests whether it exists.
 */
#include "games/river_boat/flow/BambooConfig.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/Application.h"

namespace Velmoor::App::Bamboo {

std::string BambooConfig::SaveFilePath() {
  return (Platform::Application::PersistentDataPath() / SaveFileName).string();
}

bool BambooConfig::HasSaveFile() {
  // With the error code a failed lookup does not throw; it counts as no file.
  std::error_code error;
  return std::filesystem::exists(SaveFilePath(), error);
}

}  // namespace Velmoor::App::Bamboo
