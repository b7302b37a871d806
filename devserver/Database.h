#pragma once
// The development backend's SQLite files: opened (created when missing) with a busy timeout of
// 2 s, so that a second connection waits instead of failing.

#include <sqlite3.h>

#include <filesystem>

namespace Devserver {

// A std::runtime_error naming the file when it cannot be opened.
sqlite3* OpenDatabase(const std::filesystem::path& file);

}  // namespace Devserver
