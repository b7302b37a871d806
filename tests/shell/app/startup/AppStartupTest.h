#pragma once
// Start-ups end to end: the content's entry scene with the real permanent services, the app's
// backend client over HTTP to a loopback server (the development backend, or scripted faults),
// the real preferences in the test's data folder. Restart makes a new set of services on the
// same preferences, as a new launch of the app would.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "shell/app/states/LoadingState.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::App::Testing {

class AppStartupTest : public ShellAppTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The development backend answers (with the content's server settings).
  void Online();
  // The packed bundles the build made, which the development backend serves as in the field.
  static std::filesystem::path PackedBundles();
  // Loads the entry scene against `backend` (the loopback server's address unless given).
  void Launch(const std::string& backend = {});
  // The services gone and the entry point destroyed, then Launch again on the same data.
  void Restart(const std::string& backend = {});
  // Steps frames until `done` or `seconds` of wall clock have passed. The limit only catches a
  // hang: a start downloads every game's bundles, which takes long on a machine the whole suite
  // shares.
  bool StepUntil(const std::function<bool()>& done, double seconds = 120.0);
  bool AtMenu() const;
  std::shared_ptr<LoadingState> Loading() const;
  // An address nobody answers on.
  static std::string Unreachable() { return "http://127.0.0.1:9"; }

  Platform::Testing::LoopbackServer server;
};

}  // namespace Velmoor::App::Testing
