#pragma once
// The in-app log console that a phone build opens over the app from the debug panel. This
// platform draws no console of its own: the stand-in (LocalLogConsole) counts the openings and
// writes "Log console opened" to the engine log, where the person running the app reads the log
// anyway. Tests install a RecordingLogConsole. Main thread only.

#include <memory>

namespace Platform::Device {

class ILogConsole {
 public:
  virtual ~ILogConsole() = default;
  virtual void Open() = 0;
};

class LocalLogConsole final : public ILogConsole {
 public:
  static constexpr const char* OpenedLogLine = "Log console opened";
  void Open() override;
  int Openings() const noexcept { return openings_; }

 private:
  int openings_ = 0;
};

class RecordingLogConsole final : public ILogConsole {
 public:
  void Open() override { ++Openings; }
  int Openings = 0;
};

// The console the app opens: a LocalLogConsole until replaced.
ILogConsole& LogConsole();
// Installs `console` (none: a fresh LocalLogConsole) and returns the one it replaces.
std::shared_ptr<ILogConsole> SetLogConsole(std::shared_ptr<ILogConsole> console);

}  // namespace Platform::Device
