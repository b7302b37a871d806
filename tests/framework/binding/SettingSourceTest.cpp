/*
 * Checks a source that offers a stored setting to bindings as Value, Name and TextValue. A write
 * to TextValue is parsed and passed to the setting, which saves it in the recording storage; Value
 * keeps what it read at creation. The fixture's store is shared between setting and test, so a
 * test can check both the saved text and the number of writes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "framework/binding/sources/SettingSource.h"
#include "tests/framework/binding/BindingTestTypes.h"
#include "tests/framework/storage/StorageTestSupport.h"

namespace UIBinding::Tests {
namespace {

using Base::Bindit;
using Base::PropertyID;
using Quarn::Engine::Settings::StoredSetting;
using Quarn::StorageTests::RecordingStorage;

class SettingSourceTest : public BindingTest {
 protected:
  template <class T>
  std::shared_ptr<StoredSetting<T>> Setting(T value) {
    auto setting = std::make_shared<StoredSetting<T>>("Key", T{}, store);
    setting->SetValue(std::move(value));
    // Writing the start value may already have reached the store, so the counters are cleared and
    // a test counts its own writes alone.
    store->sets = store->saves = 0;
    return setting;
  }

  std::shared_ptr<RecordingStorage> store = std::make_shared<RecordingStorage>();
};

TEST_F(SettingSourceTest, TextWrittenIntoTheSourceWritesTheSettingWhileValueStays) {
  auto setting = Setting<int>(5);
  auto source = Bindit::Create<Sources::SettingSource<int>>(setting);
  EXPECT_EQ(source->Value->Value(), 5);
  EXPECT_EQ(source->TextValue->Value(), "5");
  source->TextValue->SetValue("7");
  EXPECT_EQ(setting->Value(), 7);
  EXPECT_EQ(store->Text("Key"), "7");
  EXPECT_EQ(source->Value->Value(), 5);
  // The same text again is no change for the property, so the setting is not written a second time
  // and the count stays at 1.
  source->TextValue->SetValue("7");
  EXPECT_EQ(store->sets, 1);
}

TEST_F(SettingSourceTest, OffersValueNameAndTextValue) {
  auto source = Bindit::Create<Sources::SettingSource<int>>(Setting<int>(1));
  std::vector<std::string> names;
  for (const Base::PropertyPtr& property : *source->GetProperties()) {
    names.push_back(property->Name());
    // Each property points back to the source that holds it.
    EXPECT_TRUE(property->Owner().Is(source));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Value", "Name", "TextValue"}));
  EXPECT_EQ(source->GetProperty(PropertyID("TextValue")), source->TextValue);
  EXPECT_EQ(source->Name->Value(), std::nullopt);
}

TEST_F(SettingSourceTest, BooleansAcceptAnyLetterCaseAndBadTextReachesTheWriter) {
  auto setting = Setting<bool>(false);
  auto source = Bindit::Create<Sources::SettingSource<bool>>(setting);
  EXPECT_EQ(source->TextValue->Value(), "False");
  source->TextValue->SetValue("TRUE");
  EXPECT_TRUE(setting->Value());
  source->TextValue->SetValue("false");
  EXPECT_FALSE(setting->Value());
  // TextValue stores "maybe" before its listener tries to parse it. The exception therefore leaves
  // the text and the setting apart: "maybe" in one, false in the other.
  EXPECT_THROW(source->TextValue->SetValue("maybe"), ::Base::FormatException);
  EXPECT_EQ(source->TextValue->Value(), "maybe");
  EXPECT_FALSE(setting->Value());
}

TEST_F(SettingSourceTest, ATextSettingWithoutAValueStartsWithNoText) {
  // An absent start value must arrive as absent text, not as an empty string.
  auto setting =
      std::make_shared<StoredSetting<std::optional<std::string>>>("Name", std::nullopt, store);
  auto source = Bindit::Create<Sources::SettingSource<std::optional<std::string>>>(setting);
  EXPECT_EQ(source->Value->Value(), std::nullopt);
  EXPECT_EQ(source->TextValue->Value(), std::nullopt);
  source->TextValue->SetValue("Ann");
  EXPECT_EQ(setting->Value(), "Ann");
}

}  // namespace
}  // namespace UIBinding::Tests
