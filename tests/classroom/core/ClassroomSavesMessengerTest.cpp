/*
 * Drives a messenger over a file-backed list of string records, with a delegate that captures
 * every batch instead of sending it. SetUp stores "a" and "b"; Init hands the setting and the
 * recorder to the messenger, which sends the first batch at once if the list has records. A test
 * then plays the receiver by calling the captured completion, or steps the engine's time to let a
 * retry come due. pending_ shows the list in memory, while Stored shows what was saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/core/ClassroomSavesMessenger.h"
#include "framework/storage/FileStorageService.h"
#include "framework/storage/StoredSetting.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Messenger = ClassroomSavesMessenger<std::string>;
using Records = std::vector<std::string>;

class ClassroomSavesMessengerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    storage_ = std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("pending.json");
    pending_ = MakeSetting();
    pending_->SetValue(std::make_shared<Records>(Records{"a", "b"}));
  }
  std::shared_ptr<Messenger::CurrentData> MakeSetting() {
    return std::make_shared<Messenger::CurrentData>(
        "Classroom.Pending", [] { return std::make_shared<Records>(); }, storage_);
  }
  // Records every batch and keeps its completion for the test to call.
  Messenger::DataSendDelegate Recorder() {
    return [this](const Records& batch, ::Base::Action<bool> done) {
      batches_.push_back(batch);
      done_ = std::move(done);
    };
  }
  // Reads through a new setting over the same storage, so the answer does not depend on the list
  // that pending_ holds.
  Records Stored() { return *MakeSetting()->Value(); }
  // The last batch's report; a copy, since reporting may start the next batch.
  void Report(bool success) {
    const ::Base::Action<bool> done = done_;
    done(success);
  }

  std::shared_ptr<Code::Lib::Quarn::Storage::FileStorageService> storage_;
  std::shared_ptr<Messenger::CurrentData> pending_;
  std::vector<Records> batches_;
  ::Base::Action<bool> done_;
};

TEST_F(ClassroomSavesMessengerTest, SentRecordsLeaveTheStoreAndNewOnesGoNext) {
  Messenger messenger;
  messenger.Init(pending_, Recorder());
  ASSERT_EQ(batches_, (std::vector<Records>{{"a", "b"}}));
  messenger.TryToSend();  // a batch is out: nothing more
  EXPECT_EQ(batches_.size(), 1u);

  // Added to the live list without SetValue while {"a", "b"} is out, so "c" reaches the storage
  // only if the messenger saves the list itself once the report has taken "a" and "b" out.
  pending_->Value()->push_back("c");
  Report(true);
  EXPECT_EQ(Stored(), (Records{"c"})) << "saved without the sent ones";
  ASSERT_EQ(batches_.size(), 2u) << "what is left goes at once";
  EXPECT_EQ(batches_[1], (Records{"c"}));
  Report(true);
  EXPECT_TRUE(Stored().empty());
  EXPECT_EQ(batches_.size(), 2u);
  EXPECT_TRUE(messenger.Sending().empty());
}

TEST_F(ClassroomSavesMessengerTest, FailedSendKeepsTheRecordsAndRetriesAfterAPause) {
  Messenger messenger;
  messenger.Init(pending_, Recorder());
  Report(false);
  EXPECT_EQ(*pending_->Value(), (Records{"a", "b"}));
  EXPECT_TRUE(messenger.Sending().empty());
  EXPECT_EQ(batches_.size(), 1u) << "no retry within the same call";

  // The two steps end half a second before and half a second after the delay, so the retry is
  // pinned from both sides without relying on the exact frame.
  StepSeconds(Messenger::RetryDelaySeconds - 0.5f);
  EXPECT_EQ(batches_.size(), 1u);
  StepSeconds(1.0f);
  ASSERT_EQ(batches_.size(), 2u);
  EXPECT_EQ(batches_[1], (Records{"a", "b"}));
  Report(true);
  EXPECT_TRUE(Stored().empty());
}

TEST_F(ClassroomSavesMessengerTest, ReportOfAForgottenBatchIsIgnored) {
  Messenger messenger;
  messenger.Init(pending_, Recorder());
  // Copied because the second batch overwrites done_. Both batches hold the same records, so a
  // report has to be matched to its own batch and not to its contents.
  const ::Base::Action<bool> first = done_;
  messenger.Clear();
  EXPECT_TRUE(messenger.Sending().empty());
  messenger.TryToSend();
  ASSERT_EQ(batches_.size(), 2u);
  first(true);
  EXPECT_EQ(*pending_->Value(), (Records{"a", "b"})) << "the old report took nothing out";
  EXPECT_EQ(messenger.Sending(), (Records{"a", "b"}));
}

TEST_F(ClassroomSavesMessengerTest, LateReportsAndRetriesAfterTheMessengerAreHarmless) {
  {
    Messenger messenger;
    messenger.Init(pending_, Recorder());
    Report(false);  // a retry is pending
  }
  StepSeconds(Messenger::RetryDelaySeconds + 1.0f);
  EXPECT_EQ(batches_.size(), 1u);
  {
    Messenger messenger;
    messenger.Init(pending_, Recorder());
  }
  // done_ outlives the messenger that handed it out, and calling it now must take nothing from the
  // list.
  Report(true);
  EXPECT_EQ(*pending_->Value(), (Records{"a", "b"}));
}

TEST_F(ClassroomSavesMessengerTest, NothingStoredSendsNothing) {
  pending_->SetValue(std::make_shared<Records>());
  Messenger messenger;
  messenger.Init(pending_, Recorder());
  EXPECT_TRUE(batches_.empty());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
