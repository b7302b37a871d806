// Debug flags: discovery across the modules that reference the framework, loading from and saving
// to the preferences store, the override switches and the loaded notification.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/debug/DebugFlagsUtils.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using DebugFlags::DebugFlagsUtils;
using DebugFlags::FlagField;
using DebugFlags::OverrideBoolOption;

// Turns the list into storage keys, the full type name followed by the field name. These are the
// same strings the preferences tests write to, so a change of the key format shows up here as
// well.
std::vector<std::string> Names(const std::vector<FlagField>& fields) {
  std::vector<std::string> names;
  for (const FlagField& f : fields) names.push_back(DebugFlagsUtils::StorageKey(f.A));
  return names;
}

// The test module's flags only (the framework's own module may hold flags of its own).
std::vector<FlagField> TestFlags() {
  std::vector<FlagField> fields;
  for (const FlagField& f : DebugFlagsUtils::GenerateFlagFieldList()) {
    if (f.A->DeclaringType()->Namespace().starts_with("Quarn.Tests")) fields.push_back(f);
  }
  return fields;
}

// The flags are static fields and outlive each test. Restoring them before and after keeps a value
// loaded by one test from reaching the next, here or in another fixture.
class DebugFlagsTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    AudioDebugFlags::Restore();
  }
  void TearDown() override {
    AudioDebugFlags::Restore();
    RuntimeTest::TearDown();
  }
};

TEST_F(DebugFlagsTest, SearchesTheFrameworkFirstThenModulesThatReferenceIt) {
  const auto& modules = DebugFlagsUtils::GetAssemblyList();
  ASSERT_FALSE(modules.empty());
  EXPECT_EQ(modules.front()->FullName(), "Quarn");
  auto named = [&](const char* name) {
    return std::any_of(modules.begin(), modules.end(),
                       [&](const auto* m) { return m->FullName() == name; });
  };
  EXPECT_TRUE(named("Quarn.Tests.Runtime"));
  EXPECT_FALSE(named("Quarn.Tests.Unreferenced"));
  EXPECT_FALSE(named("Platform"));
  // Same address on a second call: the list is handed out by reference and not built anew for each
  // caller.
  EXPECT_EQ(&DebugFlagsUtils::GetAssemblyList(), &modules);
}

TEST_F(DebugFlagsTest, ListsOwnStaticFlagFieldsOfConcreteTypesAndParameterlessButtons) {
  const std::vector<FlagField> fields = TestFlags();
  // The order counts, not just the content: other tests take fields[0] to be Verbose.
  EXPECT_EQ(Names(fields), (std::vector<std::string>{"Quarn.Tests.Runtime.AudioDebugFlags.Verbose",
                                                     "Quarn.Tests.Runtime.AudioDebugFlags.Mode",
                                                     "Quarn.Tests.Runtime.AudioDebugFlags.Label",
                                                     "Quarn.Tests.Runtime.AudioDebugFlags.Speed",
                                                     "Quarn.Tests.Runtime.AudioDebugFlags.Count"}));
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields[0].B->Description(), std::optional<std::string>("Log every sound"));
  EXPECT_EQ(fields[0].B->Order(), 1);
  EXPECT_EQ(fields[0].B->Category(), std::optional<std::string>("Audio"));
  EXPECT_EQ(fields[0].B->Usage(), DebugFlags::DebugFlagUsage::Editor);
  // A flag declared without a description reports no value, which differs from an empty text.
  EXPECT_FALSE(fields[1].B->Description().has_value());

  std::vector<std::string> buttons;
  for (const auto& button : DebugFlagsUtils::GenerateFlagButtonFieldList()) {
    buttons.push_back(button.A->Name());
  }
  EXPECT_EQ(buttons, std::vector<std::string>{"Reset"});
}

// Covers one stored entry per kind of field: a bool is kept as an int where 0 is false, the
// override option as its int value, so 2 becomes Disabled, and text as a string.
TEST_F(DebugFlagsTest, LoadsStoredValuesByFieldType) {
  using Platform::PlayerPrefs;
  PlayerPrefs::SetInt("Quarn.Tests.Runtime.AudioDebugFlags.Verbose", 0);
  PlayerPrefs::SetInt("Quarn.Tests.Runtime.AudioDebugFlags.Mode", 2);
  PlayerPrefs::SetString("Quarn.Tests.Runtime.AudioDebugFlags.Label", "loaded");
  PlayerPrefs::SetInt("Quarn.Tests.Runtime.AudioDebugFlags.Count", 9);
  // No entry for Speed: it keeps its declared value.
  DebugFlagsUtils::InitDebugFlags(TestFlags());
  EXPECT_FALSE(AudioDebugFlags::Verbose);
  EXPECT_EQ(AudioDebugFlags::Mode, OverrideBoolOption::Disabled);
  EXPECT_EQ(AudioDebugFlags::Label, "loaded");
  EXPECT_FLOAT_EQ(AudioDebugFlags::Speed, 1.5f);
  // Count is listed as a flag and has 9 in the store, yet it keeps 3. Being listed does not mean
  // that a stored value is applied.
  EXPECT_EQ(AudioDebugFlags::Count, 3);

  PlayerPrefs::SetFloat("Quarn.Tests.Runtime.AudioDebugFlags.Speed", 0.25f);
  // Loading may be repeated; this time Speed has an entry, and as a float it is read with the
  // float type.
  DebugFlagsUtils::InitDebugFlags(TestFlags());
  EXPECT_FLOAT_EQ(AudioDebugFlags::Speed, 0.25f);
}

TEST_F(DebugFlagsTest, SetBoolStoresTheValueForTheNextRun) {
  const std::vector<FlagField> fields = TestFlags();
  DebugFlagsUtils::SetBool(fields[0].A, false);
  EXPECT_FALSE(AudioDebugFlags::Verbose);
  // SetBool changes the field and the store together. The fallback of -1 tells a missing entry
  // from a stored false, which is 0.
  EXPECT_EQ(Platform::PlayerPrefs::GetInt("Quarn.Tests.Runtime.AudioDebugFlags.Verbose", -1), 0);
  DebugFlagsUtils::SetBool(fields[0].A, true);
  AudioDebugFlags::Verbose = false;  // a later run starts from the declared value
  // The field is false at this point, so only the stored value can turn it back to true.
  DebugFlagsUtils::InitDebugFlags(fields);
  EXPECT_TRUE(AudioDebugFlags::Verbose);
}

// Both overloads change their argument in place and return to the start after three calls:
// Default, Enabled, Disabled for the enum, and no value, true, false for the optional.
TEST_F(DebugFlagsTest, OverrideSwitchesCycleBackToTheStart) {
  OverrideBoolOption option = OverrideBoolOption::Default;
  std::vector<OverrideBoolOption> seen;
  for (int i = 0; i < 3; ++i) {
    DebugFlagsUtils::SwitchOverrideBool(option);
    seen.push_back(option);
  }
  EXPECT_EQ(seen, (std::vector<OverrideBoolOption>{OverrideBoolOption::Enabled,
                                                   OverrideBoolOption::Disabled,
                                                   OverrideBoolOption::Default}));
  // A value outside the enum, such as one read from an old store, goes to Default instead of
  // staying stuck.
  option = static_cast<OverrideBoolOption>(7);
  DebugFlagsUtils::SwitchOverrideBool(option);
  EXPECT_EQ(option, OverrideBoolOption::Default);

  std::optional<bool> tri;
  std::vector<std::optional<bool>> states;
  for (int i = 0; i < 3; ++i) {
    DebugFlagsUtils::SwitchOverrideBool(tri);
    states.push_back(tri);
  }
  EXPECT_EQ(states, (std::vector<std::optional<bool>>{true, false, std::nullopt}));
}

TEST_F(DebugFlagsTest, FlagsLoadedHandsSubscribersTheVeryList) {
  const std::vector<FlagField> fields = TestFlags();
  const std::vector<FlagField>* received = nullptr;
  Base::Subscription subscription;
  // Subscribes on a second thread to show that the event is shared by the process and not kept per
  // thread. The join comes before the list is raised, so the two threads never touch
  // `subscription` at once.
  std::thread subscriber([&] {
    subscription = DebugFlagsUtils::FlagsLoaded().Subscribe(
        [&received](const std::vector<FlagField>& list) { received = &list; });
  });
  subscriber.join();
  DebugFlagsUtils::InitDebugFlags(fields);
  // Compares addresses: subscribers get the caller's own list, not a copy. A handler that keeps
  // the pointer depends on that list staying alive, as `fields` does here.
  EXPECT_EQ(received, &fields);
  // The event outlives this test while the handler refers to a local, so the subscription has to
  // end before the function returns.
  subscription.Dispose();
  received = nullptr;
  DebugFlagsUtils::InitDebugFlags(fields);
  EXPECT_EQ(received, nullptr);
  EXPECT_FALSE(DebugFlagsUtils::FlagsLoaded().HasSubscribers());
}

}  // namespace
}  // namespace Quarn::RuntimeTests
