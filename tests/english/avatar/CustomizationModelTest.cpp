// The child's avatar items: awards by level, presenting and wearing them, the stored maps and
// their server copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// Tests the model without an avatar: a test changes a member or calls the model, then compares the
// maps, the stored text and the properties.
class CustomizationModelTest : public AvatarFixture {
 protected:
  std::string Stored(const std::string& key) {
    // The marker keeps a key that is missing apart from one stored with empty text.
    return storage->Exists(key) ? storage->Get(key) : std::string("<absent>");
  }
  std::string Property(const std::string& name) { return properties->GetString(name); }
};

TEST_F(CustomizationModelTest, ReachingALevelAwardsTheItemsOfEveryLevelUpToItOnce) {
  const auto cap = Item("Cap", AvatarPart::Hat);
  const auto scarf = Item("Scarf", AvatarPart::Body);
  const auto board = Item("Board", AvatarPart::Howerboard);
  const auto crown = Item("Crown", AvatarPart::Hat);
  // Level 2 lists Scarf twice and repeats the Cap of level 1, yet an item is awarded once. No
  // entry exists for level 3, so reaching it must award by "up to", not by an equal number.
  description->AvatarLevels = {
      {1, 0, {cap}}, {2, 100, {scarf, cap, scarf}}, {4, 300, {crown}}, {5, 400, {}}};
  MakeLayer();
  // This replaces the whole map, so anything awarded while the layer started is gone, and the
  // event below has to award it again.
  model->OpenedParts().AssignAndSave({{"Board", PartState::Opened}});
  // Added when Board is already Opened, to show that an award does not set a known item back.
  description->AvatarLevels[0].Awards.push_back(board);
  int changes = 0;
  model->ModelChanged().Subscribe([&] { ++changes; });

  level = 3;
  playerChanged.Raise();

  EXPECT_EQ(model->OpenedParts().Value(), (OpenedPartsMap{{"Board", PartState::Opened},
                                                          {"Cap", PartState::Award},
                                                          {"Scarf", PartState::Award}}))
      << "levels 1 and 2 award, 4 not yet; a known item keeps its state";
  // Crown is not in the map at all; a name with no entry counts as Blocked.
  EXPECT_EQ(model->GetPartState("Crown"), PartState::Blocked);
  EXPECT_EQ(changes, 0) << "the award view announces them";
  // States are stored as numbers: Award is 1, OpenedNew 2 and Opened 3. Renumbering them would
  // change the meaning of maps already saved.
  EXPECT_EQ(Stored("WQK.OpenedParts"), R"({"Board":3,"Cap":1,"Scarf":1})");
  EXPECT_TRUE(model->HasNotClosedElements());
}

TEST_F(CustomizationModelTest, PresentingAwardsMakesThemNewUntilFirstWorn) {
  const auto cap = Item("Cap", AvatarPart::Hat);
  const auto board = Item("Board", AvatarPart::Howerboard);
  board->_customName = "Hoverboard Blue";
  description->AvatarLevels = {{1, 0, {cap, board}}};
  MakeLayer();
  // Ghost has no item in the category, as if an item had been withdrawn after a child earned it.
  model->OpenedParts().AssignAndSave({{"Ghost", PartState::Award}});
  playerChanged.Raise();

  const auto awards = model->GetAwardParts();
  ASSERT_EQ(awards.size(), 2u) << "a stored name no item has is skipped";
  EXPECT_EQ(awards[0]->PartName(), "Cap");
  EXPECT_EQ(awards[1]->PartName(), "Hoverboard Blue") << "the custom name is the identity";
  EXPECT_FALSE(model->HasNewElements());

  int changes = 0;
  model->ModelChanged().Subscribe([&] { ++changes; });
  model->MarkAwardParts();
  // Two items changed state in this call, but the event is raised once for both.
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(model->GetAwardParts().empty());
  EXPECT_EQ(model->GetPartState("Cap"), PartState::OpenedNew);
  EXPECT_TRUE(model->HasNewElements());
  EXPECT_TRUE(model->IsPartAssignable("Cap"));

  // The item is named by its custom name, and the state is kept under that name too. Wearing it
  // for the first time turns OpenedNew into Opened, while Cap, not worn yet, stays new.
  model->SetCustomization(ToString(AvatarPart::Howerboard), std::string("Hoverboard Blue"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(model->GetPartState("Hoverboard Blue"), PartState::Opened);
  EXPECT_EQ(Stored("WQK.AssignedParts"), R"({"Howerboard":"Hoverboard Blue"})")
      << "part kinds are stored by their enumerator names";
  EXPECT_EQ(model->GetPartState("Cap"), PartState::OpenedNew);

  // The key is removed from the map, not stored with an empty value.
  model->SetCustomization("Howerboard", std::nullopt);
  EXPECT_EQ(Stored("WQK.AssignedParts"), "{}") << "none takes the item off";
  EXPECT_EQ(changes, 3);
}

TEST_F(CustomizationModelTest, AnItemNotEarnedIsRefusedWithoutAnyChange) {
  MakeLayer();
  // Two ways of not being ready: Cap is awarded but not yet presented, and Crown has no entry.
  // Both must be refused, each with its own state in the message.
  model->OpenedParts().AssignAndSave({{"Cap", PartState::Award}});
  model->AssignedParts().AssignAndSave({{"Hat", "Old"}});
  int changes = 0;
  model->ModelChanged().Subscribe([&] { ++changes; });
  const std::vector<std::pair<std::string, std::string>> cases = {{"Cap", "Award"},
                                                                  {"Crown", "Blocked"}};
  for (const auto& [item, state] : cases) {
    // Cleared for each case, so a message left by the case before cannot satisfy the check.
    ClearLog();
    model->SetCustomization("Hat", item);
    EXPECT_TRUE(ExpectLog("Try to assign not opened customization " + item + " with state " + state,
                          Platform::LogType::Error))
        << item;
  }
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(model->AssignedParts().Value(), (AssignedPartsMap{{"Hat", "Old"}}));
  EXPECT_EQ(model->GetPartState("Cap"), PartState::Award);
}

TEST_F(CustomizationModelTest, EveryChangeIsMirroredToTheServerAndSentOnlyWhenItDiffers) {
  MakeLayer();
  EXPECT_EQ(scheduledSends, 0) << "nothing local, nothing on the server: nothing to push";
  // This line and the next lead to one send between them, and the properties then hold both maps.
  // Cap arrives as 3, since wearing it has opened it.
  model->OpenedParts().AssignAndSave({{"Cap", PartState::OpenedNew}});
  model->SetCustomization("Hat", std::string("Cap"));
  EXPECT_EQ(scheduledSends, 1);
  EXPECT_EQ(Property("WQK.AssignedParts"), "{\n  \"Hat\": \"Cap\"\n}") << "indented JSON";
  EXPECT_EQ(Property("WQK.OpenedParts"), "{\n  \"Cap\": 3\n}");
  ASSERT_TRUE(properties->Data.has_value());
  // In Data the keys carry an underscore where the stored names have a dot.
  EXPECT_TRUE(properties->Data->contains("WQK_AssignedParts"));
  EXPECT_TRUE(properties->Data->contains("WQK_OpenedParts"));

  // The mirrored text comes out equal to what is there, so no send is asked for. Resetting does
  // change it, which brings the count to 2.
  model->SetCustomization("Hat", std::string("Cap"));
  EXPECT_EQ(scheduledSends, 1) << "the same maps again: not sent";
  model->ResetCustomization();
  EXPECT_EQ(scheduledSends, 2);
  EXPECT_EQ(Property("WQK.OpenedParts"), "{}");
  EXPECT_TRUE(ExpectLog("[PlayerModel] Reset customization"));
}

// One start of the model with given server texts. An empty text and "null" both stand for no copy;
// pushed tells whether the local maps must go up, and error is null when no message is looked for.
struct ServerCopyCase {
  const char* name;
  const char* assigned;
  const char* opened;
  AssignedPartsMap wantAssigned;
  OpenedPartsMap wantOpened;
  bool pushed;
  const char* error;
};

TEST_F(CustomizationModelTest, TheServerCopyReplacesTheLocalMapsOnceAtStart) {
  const AssignedPartsMap localAssigned{{"Hat", "Cap"}};
  const OpenedPartsMap localOpened{{"Cap", PartState::Opened}};
  // The two maps are judged one by one. With Body and Scarf from the server but no states, the
  // worn map comes from the server, the states stay local, and a push follows. With both copies
  // present nothing is left to push.
  const std::vector<ServerCopyCase> cases = {
      {"both copies",
       R"({"Body":"Scarf"})",
       R"({"Scarf":2})",
       {{"Body", "Scarf"}},
       {{"Scarf", PartState::OpenedNew}},
       false,
       nullptr},
      {"no copy of the states",
       R"({"Body":"Scarf"})",
       "null",
       {{"Body", "Scarf"}},
       localOpened,
       true,
       nullptr},
      {"no copies", "", "", localAssigned, localOpened, true, nullptr},
      {"a broken worn map", "[1,2]", "null", localAssigned, localOpened, true,
       "The server copy of WQK.AssignedParts is no map"},
      {"an unknown state", "null", R"({"Scarf":7})", localAssigned, localOpened, true,
       "The server copy of WQK.OpenedParts is no map"},
  };
  for (const ServerCopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new start, since the copies are taken up when the layer is initialised.
    // The flag is lowered so that TearDown will not dispose of it twice if MakeLayer() fails.
    if (layerMade) Quarn::Service::ServiceContainer::Dispose(kLayer);
    layerMade = false;
    properties = std::make_shared<Rarerar::Account::UserProperties>();
    scheduledSends = 0;
    ClearLog();
    {
      // The block ends this writer's life before MakeLayer() opens the same file, and Save() is
      // what puts the values there.
      Code::Lib::Quarn::Storage::FileStorageService local("wordvale-settings.json");
      local.Set("WQK.AssignedParts", R"({"Hat":"Cap"})");
      local.Set("WQK.OpenedParts", R"({"Cap":3})");
      local.Save();
    }
    properties->SetString("WQK.AssignedParts", c.assigned);
    properties->SetString("WQK.OpenedParts", c.opened);
    MakeLayer();
    EXPECT_EQ(model->AssignedParts().Value(), c.wantAssigned);
    // In the last case 7 is no known state, and the whole map is turned down, not just that entry.
    // The array "[1,2]" is valid JSON but no map, so it ends the same way.
    EXPECT_EQ(model->OpenedParts().Value(), c.wantOpened);
    EXPECT_EQ(scheduledSends, c.pushed ? 1 : 0);
    if (c.pushed) {
      // One text serves all the pushed cases, as each of them ends with the local states.
      EXPECT_EQ(Property("WQK.OpenedParts"), "{\n  \"Cap\": 3\n}");
    }
    if (c.error) {
      EXPECT_TRUE(ExpectLog(c.error, Platform::LogType::Error));
    }
  }
}

TEST_F(CustomizationModelTest, AnUnreadableStoredMapStartsEmptyAndIsKeptAside) {
  {
    Code::Lib::Quarn::Storage::FileStorageService local("wordvale-settings.json");
    // A word stands where the state's number belongs, so the map cannot be read although the text
    // is valid JSON.
    local.Set("WQK.OpenedParts", R"({"Cap":"worn"})");
    local.Set("WQK.AssignedParts", R"({"Hat":"Cap"})");
    local.Save();
  }
  MakeLayer();
  EXPECT_TRUE(model->OpenedParts().Value().empty());
  EXPECT_EQ(Stored("WQK.OpenedParts.corrupt"), R"({"Cap":"worn"})");
  // The unreadable text has moved to the ".corrupt" key, so the next start finds no entry here and
  // does not stumble over it again.
  EXPECT_EQ(Stored("WQK.OpenedParts"), "<absent>");
  EXPECT_TRUE(ExpectLog("Unreadable stored \"WQK.OpenedParts\" kept as", Platform::LogType::Error));
  EXPECT_EQ(model->AssignedParts().Value(), (AssignedPartsMap{{"Hat", "Cap"}}))
      << "the readable one is kept";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
