/*
 * Manages the files behind the safari game's progress: where they lie, whether a save exists, what
 * is handed over for the server, and their deletion.
 */
#include "games/safari/TrekwoodContent.h"

#include <filesystem>
#include <system_error>

#include "games/safari/TrekwoodGameState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

void DeleteFile(const std::string& path) {
  std::error_code error;
  // The overload with an error code does not throw, and a file that is already absent is no error,
  // so only real failures are logged.
  std::filesystem::remove(path, error);
  if (error) Platform::Debug::LogError("Can't delete " + path + ": " + error.message());
}

}  // namespace

std::string TrekwoodContent::LevelStartSaveFilePath() const {
  return SaveFilePath() + LevelStartSuffix;
}

bool TrekwoodContent::HasSaveFile() const {
  std::error_code error;
  // A failed check counts as no save, and so does a directory at that path.
  return std::filesystem::is_regular_file(SaveFilePath(), error);
}

void TrekwoodContent::RegisterContentData(FunvaleAccount&) {}

void TrekwoodContent::ClearSavedData(FunvaleAccount&) { DeleteFile(SaveFilePath()); }

std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
TrekwoodContent::GetServerSerializableData(FunvaleAccount&) {
  return {TrekwoodGameState::GetServerSerializableData(SaveFilePath())};
}

void TrekwoodContent::DeleteProgress() {
  // A static method has no content of its own, so it asks the app for it; without one, only the
  // account file below is handled.
  if (const Platform::Ref<TrekwoodContent> content = GetAppContent<TrekwoodContent>())
    DeleteFile(content->SaveFilePath());
  const std::string account = Platform::Application::PersistentDataPath().string() + "/user_account.json";
  std::error_code error;
  if (std::filesystem::exists(account, error)) DeleteFile(account);
}

}  // namespace Velmoor::App::Safari
