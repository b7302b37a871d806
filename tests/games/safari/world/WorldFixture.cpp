/*
 * Sets up the world that the safari world tests share and builds the objects they need. Each test
 * starts with a new config and a loaded account, and the config is withdrawn at the end. The
 * builders make cargo and trigger zones from plain physics parts, and the recorder collects global
 * events so that a test can count them and look inside.
 */
#include "tests/games/safari/world/WorldFixture.h"

#include "games/safari/AccountManager.h"
#include "games/safari/flow/SafariGameManager.h"
#include "games/safari/world/Cargo.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"

namespace Velmoor::App::Safari::Testing {

namespace {

// The settings passed to the account manager, with a file path of the tests' own.
struct AccountFile {
  std::string userAccountPath = "/world_test_account.json";
};

}  // namespace

void WorldTest::SetUp() {
  KitTest::SetUp();
  config = Platform::ScriptableObject::CreateInstance<SafariConfig>();
  SafariConfig::SetCurrent(config);
  Platform::Ref<AccountManager> accounts = AccountManager::Instance();
  accounts->Init(AccountFile{}, nullptr, nullptr);
  // Loading comes after Init, which supplies the path, and before any test asks for the child.
  accounts->LoadUserAccount();
}

void WorldTest::TearDown() {
  SafariConfig::SetCurrent({});
  KitTest::TearDown();
}

// Returns the shared account object and not a copy, so what a test writes into it is seen by the
// code under test.
std::shared_ptr<SafariUserAccount> WorldTest::Child() const {
  return SafariGameManager::currentChild();
}

// Gravity is off unless asked for and rotation is frozen, so a crate stays where a test puts it.
// The cargo component is added last, when the body and both colliders are already there.
Platform::Ref<Cargo> WorldTest::MakeCargo(const std::string& name,
                                          const Platform::Vector3& position,
                                          std::vector<std::string> tags, bool gravity) {
  Platform::Ref<Platform::GameObject> object = CreateObject(name);
  object->Transform()->SetPosition(position);
  Platform::Ref<Platform::Rigidbody2D> body = object->AddComponent<Platform::Rigidbody2D>();
  body->SetGravityScale(gravity ? 1.0f : 0.0f);
  body->SetFreezeRotation(true);
  object->AddComponent<Platform::BoxCollider2D>();
  // The trigger a slot keeps seeing once it switched the solid box off.
  CreateObject("Grab", object->Transform())
      ->AddComponent<Platform::BoxCollider2D>()
      ->SetIsTrigger(true);
  Platform::Ref<Cargo> cargo = object->AddComponent<Cargo>();
  cargo->SetTags(std::move(tags));
  return cargo;
}

// The box is 2 by 2 and reaches 1 unit to each side, so a zone at x 10 is clear of one at the
// origin. The caller adds the container.
Platform::Ref<Platform::GameObject> WorldTest::MakeZone(const std::string& name,
                                                        const Platform::Vector3& position) {
  Platform::Ref<Platform::GameObject> object = CreateObject(name);
  object->Transform()->SetPosition(position);
  Platform::Ref<Platform::BoxCollider2D> box = object->AddComponent<Platform::BoxCollider2D>();
  box->SetSize({2.0f, 2.0f});
  box->SetIsTrigger(true);
  return object;
}

std::shared_ptr<std::vector<WorldTest::Fired>> WorldTest::Record(GlobalEvents name) {
  // The list is shared with the listener, which keeps it alive for as long as the subscription
  // lasts. Events fired before this call are not in it.
  auto fired = std::make_shared<std::vector<Fired>>();
  EventsManager::Subscribe(name, [fired](const EventsManagerSender& sender,
                                         const EventsManagerArgsPtr& args) {
    fired->push_back({sender, args});
  });
  return fired;
}

}  // namespace Velmoor::App::Safari::Testing
