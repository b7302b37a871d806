#pragma once
// funvale-devserver (the FUNVALE_DEVSERVER executable) in a child process on a data folder, for
// the round-trip tests; its output lines are collected. Stopped (SIGTERM) when destroyed.

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmoor::Rarerar::Testing {

class DevServerProcess {
 public:
  // `extraArguments` go after the port and the data folder (say, "--settings" and a file).
  explicit DevServerProcess(const std::filesystem::path& dataDir,
                            std::vector<std::string> extraArguments = {});
  ~DevServerProcess();
  DevServerProcess(const DevServerProcess&) = delete;
  DevServerProcess& operator=(const DevServerProcess&) = delete;

  // The address from the first line ("listening on http://127.0.0.1:<port>"), waiting for it a
  // little; "" when it does not come.
  std::string Url();
  // The newest e-mail code for the address, waiting for it a little.
  std::string CodeFor(const std::string& email);
  // A line so far holds the text.
  bool Logged(const std::string& text);

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
};

}  // namespace Velmoor::Rarerar::Testing
