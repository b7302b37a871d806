#pragma once
// The backend client's test fixture: a headless engine, a loopback server, the app's
// configuration pointing at it and the client's services (ClientServices.h).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/EngineTest.h"
#include "tests/shell/backend/ClientServices.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {

class BackendTest : public Platform::Testing::EngineTest, protected ClientServices {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes the configuration and makes the services; each test calls it first.
  // `endPoints` empty: the loopback server's "/api/".
  void Configure(std::vector<std::string> endPoints = {}, std::vector<std::string> probes = {},
                 bool offline = false);
  // Steps frames until `done` holds; false when 15 s of wall time passed first.
  bool StepUntil(const std::function<bool()>& done);
  // Tokens in memory, as after a sign-up.
  void GiveTokens(const std::string& access = "access-1", const std::string& id = "id-1");
  std::string Api() const { return server.BaseUrl() + "/api/"; }
  // The requests that reached `path`.
  std::vector<Platform::Testing::RecordedRequest> RequestsTo(const std::string& path) const;

  Platform::Testing::LoopbackServer server;
  // The configuration's test gateway (none unless a test sets it before Configure).
  std::string testGateway;

 private:
  bool configured_ = false;
};

}  // namespace Velmoor::Rarerar::Testing
