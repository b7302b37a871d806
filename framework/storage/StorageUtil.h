#pragma once
// The app's persistent data folder as the stores see it: the folder where FileStorageService
// keeps its files.

#include <string>
#include <string_view>

namespace Quarn::Storage {

struct StorageUtil {
  // The relative path joined under the persistent data folder. A path that is absolute or holds
  // a ".." segment is refused with a logged error and gives "".
  static std::string GetPathInStorage(std::string_view storageRelativePath);
};

}  // namespace Quarn::Storage
