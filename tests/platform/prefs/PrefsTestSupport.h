/*
 * Creates a uniquely named directory when the object is constructed and deletes it, contents
 * included, when the object goes out of scope.
 */
#pragma once
// Fixtures for the preferences tests: a temporary folder per test, and the log capture.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <string>

#include "tests/support/LogCapture.h"

namespace Platform::Testing {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running at once, and the counter separates folders
    // made within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("funvale-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
             std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code, remove_all does not throw on a filesystem error; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Platform::Testing
