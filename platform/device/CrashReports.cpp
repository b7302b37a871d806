#include "platform/device/CrashReports.h"

#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {
std::shared_ptr<ICrashReports>& InstalledCrashReports() {
  static std::shared_ptr<ICrashReports> reports;
  return reports;
}
}  // namespace

void LocalCrashReports::SetCaptureExceptions(bool capture) {
  if (capture == capture_) return;
  capture_ = capture;
  Debug::Log(capture ? "Crash reports: exception capture on"
                     : "Crash reports: exception capture off");
}

ICrashReports& CrashReports() {
  std::shared_ptr<ICrashReports>& reports = InstalledCrashReports();
  if (!reports) reports = std::make_shared<LocalCrashReports>();
  return *reports;
}

std::shared_ptr<ICrashReports> SetCrashReports(std::shared_ptr<ICrashReports> reports) {
  std::shared_ptr<ICrashReports> previous = std::move(InstalledCrashReports());
  InstalledCrashReports() = reports ? std::move(reports) : std::make_shared<LocalCrashReports>();
  return previous;
}

}  // namespace Platform::Device
