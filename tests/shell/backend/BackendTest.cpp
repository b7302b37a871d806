/*
 * Brings the client's services up against the loopback server and takes them down again. SetUp
 * only registers the shell types; a test then calls Configure, which writes the configuration
 * before it makes the services. StepUntil, GiveTokens and RequestsTo work on what Configure made
 * and on the server's record.
 */
#include "tests/shell/backend/BackendTest.h"

#include <thread>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/ShellTypes.h"

namespace Velmoor::Rarerar::Testing {

using Quarn::Service::ServiceContainer;

void BackendTest::SetUp() {
  EngineTest::SetUp();
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
}

void BackendTest::TearDown() {
  // The layer exists only after Configure, and it goes before the engine beneath it.
  if (configured_) ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  EngineTest::TearDown();
}

void BackendTest::Configure(std::vector<std::string> endPoints, std::vector<std::string> probes,
                            bool offline) {
  if (endPoints.empty()) endPoints = {Api()};
  WriteConfiguration(TempFolder() / "Resources", endPoints, probes, offline, testGateway);
  // Assigns the ClientServices part alone, so the server and the other fixture members keep their
  // state.
  static_cast<ClientServices&>(*this) = ClientServices::Make();
  configured_ = true;
}

bool BackendTest::StepUntil(const std::function<bool()>& done) {
  return StepUntilWallClock([this] { Step(); }, done);
}

void BackendTest::GiveTokens(const std::string& access, const std::string& id) {
  authInfo->SetAccessTokens(Account::AccessTokensCollection{access, id, 3600});
}

std::vector<Platform::Testing::RecordedRequest> BackendTest::RequestsTo(
    const std::string& path) const {
  std::vector<Platform::Testing::RecordedRequest> found;
  for (auto& request : server.Requests())
    if (request.path == path) found.push_back(request);
  return found;
}

}  // namespace Velmoor::Rarerar::Testing
