/*
 * Opens a SQLite connection that the caller then owns and must close.
 */
#include "devserver/Database.h"

#include <stdexcept>
#include <string>

namespace Devserver {

sqlite3* OpenDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    // A failed open usually still yields a handle; its message is copied first, because closing
    // the handle ends it.
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string() + ": " + message);
  }
  sqlite3_busy_timeout(db, 2000);
  return db;
}

}  // namespace Devserver
