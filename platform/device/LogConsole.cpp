/*
 * Opens the log console through one shared, replaceable object, created the first time
 * LogConsole() is called.
 */
#include "platform/device/LogConsole.h"

#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {
std::shared_ptr<ILogConsole>& InstalledLogConsole() {
  static std::shared_ptr<ILogConsole> console;
  return console;
}
}  // namespace

void LocalLogConsole::Open() {
  ++openings_;
  Debug::Log(OpenedLogLine);
}

ILogConsole& LogConsole() {
  std::shared_ptr<ILogConsole>& console = InstalledLogConsole();
  if (!console) console = std::make_shared<LocalLogConsole>();
  return *console;
}

std::shared_ptr<ILogConsole> SetLogConsole(std::shared_ptr<ILogConsole> console) {
  // The caller becomes an owner of the old console, so it can be put back later; null means none
  // had been created.
  std::shared_ptr<ILogConsole> previous = std::move(InstalledLogConsole());
  InstalledLogConsole() = console ? std::move(console) : std::make_shared<LocalLogConsole>();
  return previous;
}

}  // namespace Platform::Device
