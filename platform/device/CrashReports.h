#pragma once
// The crash reporter's capture of exceptions, switched off when the app quits. There is no crash
// reporting service here: the stand-in (LocalCrashReports) keeps the switch and writes
// "Crash reports: exception capture on" (or "off") to the engine log on every change. Tests
// install a RecordingCrashReports. Main thread only.

#include <memory>
#include <vector>

namespace Platform::Device {

class ICrashReports {
 public:
  virtual ~ICrashReports() = default;
  virtual void SetCaptureExceptions(bool capture) = 0;
  virtual bool CaptureExceptions() const = 0;
};

class LocalCrashReports final : public ICrashReports {
 public:
  void SetCaptureExceptions(bool capture) override;
  bool CaptureExceptions() const override { return capture_; }

 private:
  bool capture_ = true;
};

class RecordingCrashReports final : public ICrashReports {
 public:
  void SetCaptureExceptions(bool capture) override { Switches.push_back(capture); }
  bool CaptureExceptions() const override { return Switches.empty() || Switches.back(); }
  std::vector<bool> Switches;
};

// The reporter the app switches: a LocalCrashReports until replaced.
ICrashReports& CrashReports();
// Installs `reports` (none: a fresh LocalCrashReports) and returns the one it replaces.
std::shared_ptr<ICrashReports> SetCrashReports(std::shared_ptr<ICrashReports> reports);

}  // namespace Platform::Device
