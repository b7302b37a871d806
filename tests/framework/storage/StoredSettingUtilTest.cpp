/*
 * Checks the helper functions that change collections inside stored settings and write the result
 * to the store, and the one that resets the settings of an object. Each test builds settings over
 * the fixture's `store`, calls a helper, then compares the stored JSON text, the write counter
 * `sets` and, in two tests, the change notifications. Lists and dictionaries are edited in place,
 * so a write happens without a notification, while an array is replaced and announced on each
 * change. The counters matter as much as the texts, because they pin down which calls write even
 * though nothing changed.
 */
#include "framework/storage/StoredSettingUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "tests/framework/storage/StorageTestSupport.h"
#include "tests/framework/storage/StorageTestTypes.h"

namespace Quarn::StorageTests {
namespace {

using Engine::Settings::ArraySetting;
using Engine::Settings::ListSetting;
using Engine::Settings::StoredSetting;
using Engine::Settings::StoredSettingUtil;
using Map = std::shared_ptr<std::map<std::string, std::int32_t>>;

class StoredSettingUtilTest : public StorageTest {};

TEST_F(StoredSettingUtilTest, AddToANeverStoredListCreatesAnnouncesThenAppends) {
  ListSetting<std::string> list("list", nullptr, store);
  std::vector<std::size_t> announcedSizes;
  // The subscriber records the size at the moment of the announcement, which shows whether the new
  // list is announced before or after its first element goes in.
  auto subscription = list.OnChanged().Subscribe(
      [&](auto&, const auto& change) { announcedSizes.push_back(change.NewValue->size()); });
  StoredSettingUtil::Add(list, "a");
  // Size 0 means that the empty list was assigned and announced first, and "a" was appended
  // afterwards without a second announcement.
  EXPECT_EQ(announcedSizes, std::vector<std::size_t>{0});
  EXPECT_EQ(store->Text("list"), "[\"a\"]");
  // One write stores the newly created empty list and the second stores it with "a" in it.
  EXPECT_EQ(store->sets, 2);
  StoredSettingUtil::Add(list, "b");
  EXPECT_EQ(announcedSizes.size(), 1u) << "in place";
  EXPECT_EQ(store->Text("list"), "[\"a\",\"b\"]");
}

TEST_F(StoredSettingUtilTest, ArraysAreReplacedAndAnnouncedEachTime) {
  ArraySetting<std::int32_t> array("array", {}, store);
  int announced = 0;
  auto subscription = array.OnChanged().Subscribe([&](auto&, const auto&) { ++announced; });
  StoredSettingUtil::Add(array, 1);
  StoredSettingUtil::Add(array, 2);
  EXPECT_EQ(store->Text("array"), "[1,2]");
  StoredSettingUtil::RemoveAt(array, 0);
  EXPECT_EQ(store->Text("array"), "[2]");
  // Two additions and one removal give three announcements, because every array change assigns a
  // new value.
  EXPECT_EQ(announced, 3);
}

TEST_F(StoredSettingUtilTest, DictionaryEntriesAreSetAndRemovedInPlace) {
  StoredSetting<Map> map("map", nullptr, store);
  StoredSettingUtil::Remove(map, "a");
  EXPECT_EQ(store->sets, 0) << "no dictionary: nothing at all";
  StoredSettingUtil::Set(map, "a", 1);
  // Setting an existing key overwrites its value, so the text holds one entry for "a" and not two.
  StoredSettingUtil::Set(map, "a", 2);
  EXPECT_EQ(store->Text("map"), "{\"a\":2}");
  // The count is taken here so that the removal of an absent key can be measured on its own.
  const int sets = store->sets;
  StoredSettingUtil::Remove(map, "absent");
  EXPECT_EQ(store->sets, sets + 1) << "an absent key still saves";
  StoredSettingUtil::Remove(map, "a");
  EXPECT_EQ(store->Text("map"), "{}");
}

TEST_F(StoredSettingUtilTest, ListRemovalsSaveOnceAndFindEqualElements) {
  ListSetting<std::string> list(
      "list", [] { return std::make_shared<std::vector<std::string>>(); }, store);
  list.SetValue(std::make_shared<std::vector<std::string>>(
      std::vector<std::string>{"a", "b", "a", "c", "a"}));
  const int sets = store->sets;
  // One occurrence goes for each item passed, from the front. Two "a" items take the first two of
  // the three in a, b, a, c, a and leave b, c, a, and "zz" matches nothing. The whole batch costs
  // one write.
  StoredSettingUtil::RemoveItemsAndSave(list, std::vector<std::string>{"a", "a", "zz"});
  EXPECT_EQ(store->Text("list"), "[\"b\",\"c\",\"a\"]");
  EXPECT_EQ(store->sets, sets + 1);
  // The argument is the very vector being emptied, so the removal has to cope with its input
  // shrinking under it; no element may be skipped.
  StoredSettingUtil::RemoveItemsAndSave(list, *list.Value());  // the list's own items
  EXPECT_EQ(store->Text("list"), "[]");
  StoredSettingUtil::RemoveItemAndSave(list, "missing");
  // The three writes since the count was taken are the batch, the list's own items and this
  // missing item.
  EXPECT_EQ(store->sets, sets + 3) << "saves though nothing was removed";

  list.SetValue(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"x", "y"}));
  StoredSettingUtil::RemoveAt(list, 1);
  EXPECT_EQ(store->Text("list"), "[\"x\"]");
  const int before = store->sets;
  // With one element left, index 1 equals the size and is already out of range. Both bad indexes
  // must throw before anything is written, which the unchanged counter confirms.
  EXPECT_THROW(StoredSettingUtil::RemoveAt(list, 1), Base::ArgumentOutOfRangeException);
  EXPECT_THROW(StoredSettingUtil::RemoveAt(list, -1), Base::ArgumentOutOfRangeException);
  EXPECT_EQ(store->sets, before);

  // A setting that holds no list makes the removals do nothing: index 0 does not throw here, and
  // no write follows.
  ListSetting<std::string> none("none", nullptr, store);
  StoredSettingUtil::RemoveAt(none, 0);
  StoredSettingUtil::RemoveItemAndSave(none, "x");
  StoredSettingUtil::RemoveItemsAndSave(none, std::vector<std::string>{"x"});
  EXPECT_EQ(store->sets, before);
}

TEST_F(StoredSettingUtilTest, ResetAllSettingsResetsPropertiesAndSkipsOnesHoldingNone) {
  Profile profile;
  profile.language = std::make_shared<StoredSetting<std::string>>("language", "en", store);
  profile.age = std::make_shared<StoredSetting<std::int32_t>>("age", 0, store);
  profile.friends = std::make_shared<StoredSetting<Profile::Names>>(
      "friends", [] { return std::make_shared<std::vector<std::string>>(); }, store);
  profile.untyped = std::make_shared<StoredSetting<std::int32_t>>("untyped", 0, store);
  profile.field = std::make_shared<StoredSetting<std::int32_t>>("field", 0, store);
  // Each setting is moved off its default first, so that a reset can be told apart from a setting
  // that was skipped.
  profile.language->SetValue("de");
  profile.age->SetValue(6);
  profile.friends->SetValue(
      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Bo"}));
  profile.untyped->SetValue(1);
  profile.field->SetValue(1);

  StoredSettingUtil::ResetAllSettings(profile);
  EXPECT_EQ(profile.language->Value(), "en") << "a base-class property";
  EXPECT_EQ(profile.age->Value(), 0);
  EXPECT_TRUE(profile.friends->Value()->empty()) << "a non-public property";
  EXPECT_EQ(store->Text("friends"), "[]");
  EXPECT_EQ(profile.untyped->Value(), 1) << "typed as the interface: skipped";
  EXPECT_EQ(profile.field->Value(), 1) << "fields are not looked at";
  // A property without a setting is reported once as an error and does not stop the reset of the
  // others.
  EXPECT_EQ(CountLog("ResetAllSettings: Quarn.Tests.Storage.Profile.Missing holds no setting",
                     Platform::LogType::Error),
            1);
}

}  // namespace
}  // namespace Quarn::StorageTests
