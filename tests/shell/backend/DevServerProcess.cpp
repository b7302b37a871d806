/*
 * Runs the development server as a child process and turns its standard output into a list of
 * lines that tests can query. The constructor forks the child with its output on a pipe, and a
 * reader thread splits that stream into lines, stores them under the mutex and wakes the waiters.
 * Url and CodeFor wait up to ten seconds for a matching line, while Logged looks only at what is
 * there. On destruction the child is stopped first, which lets the reader finish.
 */
#include "tests/shell/backend/DevServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace Velmoor::Rarerar::Testing {

DevServerProcess::DevServerProcess(const std::filesystem::path& dataDir,
                                   std::vector<std::string> extraArguments) {
  // Port 0 lets the system choose a free port, so the real one is known only from the line that
  // Url reads.
  std::vector<std::string> arguments = {FUNVALE_DEVSERVER, "--port", "0", "--data-dir",
                                        dataDir.string()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  // Holds bare pointers into the strings of arguments, so that vector must not change from here
  // on. The closing null is what execv takes as the end of the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("pipe");
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::execv(FUNVALE_DEVSERVER, argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // The parent's copy of the write end is closed before this, as read reports the end of the
  // stream only when no writer is left.
  reader_ = std::thread([this, fd = out[0]] {
    std::string pending;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
      pending.append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      // A read can stop in the middle of a line or bring several. After "listening on ht" nothing
      // is stored; the piece waits in pending until its newline arrives.
      while ((end = pending.find('\n')) != std::string::npos) {
        std::lock_guard lock(mutex_);
        lines_.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
        changed_.notify_all();
      }
    }
    ::close(fd);
  });
}

DevServerProcess::~DevServerProcess() {
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Returns once the pipe has no writer left and read gives 0; a std::thread destroyed while still
  // joinable would end the program.
  reader_.join();
}

std::string DevServerProcess::Url() {
  std::unique_lock lock(mutex_);
  // The result of the wait is not needed, because the return below checks again whether a line is
  // there.
  changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !lines_.empty(); });
  const std::string prefix = "listening on ";
  return !lines_.empty() && lines_[0].starts_with(prefix) ? lines_[0].substr(prefix.size()) : "";
}

std::string DevServerProcess::CodeFor(const std::string& email) {
  std::unique_lock lock(mutex_);
  const std::string prefix = "[devserver] e-mail code for " + email + ": ";
  std::string code;
  changed_.wait_for(lock, std::chrono::seconds(10), [&] {
    // No break at the first match: lines are kept in order of arrival, so the last match, the
    // newest code, wins.
    for (const std::string& line : lines_)
      if (line.starts_with(prefix)) code = line.substr(prefix.size());
    return !code.empty();
  });
  // Still empty when ten seconds passed without a matching line.
  return code;
}

// Does not wait, so a caller that expects a line soon has to ask repeatedly, as the time-out test
// does through StepUntil.
bool DevServerProcess::Logged(const std::string& text) {
  std::lock_guard lock(mutex_);
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace Velmoor::Rarerar::Testing
