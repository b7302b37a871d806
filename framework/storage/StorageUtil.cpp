/*
 * Resolves storage-relative paths against the persistent data folder by way of detail::JoinInside.
 */
#include "framework/storage/StorageUtil.h"

#include "framework/storage/detail/DataPaths.h"
#include "platform/engine/Application.h"

namespace Quarn::Storage {

std::string StorageUtil::GetPathInStorage(std::string_view storageRelativePath) {
  auto path = detail::JoinInside(Platform::Application::PersistentDataPath(), storageRelativePath,
                                 "StorageUtil");
  // A refused path comes back as "", so callers must check for that before using the result.
  return path ? path->string() : std::string();
}

}  // namespace Quarn::Storage
