/*
 * Checks that scheduled notifications are kept in a file, so that separate instances share one
 * list, and that the installed facility can be swapped. An instance made earlier sees what another
 * one changed, which means that the file, not the object, holds the list.
 */
#include "platform/device/LocalNotifications.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class LocalNotificationsTest : public Testing::EngineTest {
 protected:
  // The notification fires at half past the given hour UTC on a fixed day, so hours 11 and 12 lie
  // exactly one hour apart. The channel is left unset, because SendNotification takes it as an
  // argument.
  static LocalNotification Make(const std::string& title, int hour) {
    LocalNotification notification;
    notification.Title = title;
    notification.Text = title + " text";
    notification.FireTime = Base::DateTime(2031, 6, 14, hour, 30, 0, Base::DateTimeKind::Utc);
    notification.SmallIcon = notification.LargeIcon = "app_icon";
    return notification;
  }
  static NotificationChannel Channel(const std::string& id) {
    NotificationChannel channel;
    channel.Id = channel.Name = id;
    return channel;
  }
};

TEST_F(LocalNotificationsTest, WhatIsScheduledStaysInTheDataFolderAcrossInstances) {
  FileLocalNotifications device;
  device.RegisterChannel(Channel("Funvale"));
  device.SendNotification(Make("first", 11), "Funvale");
  device.SendNotification(Make("second", 12), "Funvale");
  EXPECT_TRUE(std::filesystem::exists(FileLocalNotifications::FilePath()));

  // A new instance has sent nothing itself, so what it lists must come from the file, in the order
  // sent.
  const std::vector<LocalNotification> again = FileLocalNotifications().Scheduled();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].Title, "first");
  EXPECT_EQ(again[1].ChannelId, "Funvale");
  EXPECT_EQ(again[1].FireTime.ToUnixTimeSeconds(), Make("second", 12).FireTime.ToUnixTimeSeconds());

  FileLocalNotifications().CancelAllNotifications();
  // The cancel went through another instance, so this one must look at the file again.
  EXPECT_TRUE(device.Scheduled().empty());
  EXPECT_FALSE(std::filesystem::exists(FileLocalNotifications::FilePath().string() + ".tmp"));
}

TEST_F(LocalNotificationsTest, AnUnreadableListIsKeptAsideAndCountsAsEmpty) {
  const std::filesystem::path file = FileLocalNotifications::FilePath();
  std::filesystem::create_directories(file.parent_path());
  // This is valid JSON, but the title is a number, and one bad entry makes the whole list count as
  // empty.
  std::ofstream(file) << R"([{"title": 3}])";
  FileLocalNotifications device;
  EXPECT_TRUE(device.Scheduled().empty());
  EXPECT_TRUE(ExpectLog("kept as .bad", LogType::Error));
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
  // A bad file does not block later scheduling: the list starts again with this one entry.
  device.SendNotification(Make("after", 9), "Funvale");
  EXPECT_EQ(device.Scheduled().size(), 1u);
}

TEST_F(LocalNotificationsTest, TheInstalledFacilityIsReplacedAndRestored) {
  auto recording = std::make_shared<RecordingLocalNotifications>();
  SetLocalNotifications(recording);
  LocalNotifications().RegisterChannel(Channel("Funvale"));
  LocalNotifications().SendNotification(Make("a", 10), "Funvale");
  LocalNotifications().CancelAllNotifications();
  EXPECT_EQ(recording->Calls,
            (std::vector<std::string>{"channel Funvale", "send a", "cancel all"}));
  // Null brings back a file-backed facility and takes the recording one out of use before the test
  // ends.
  SetLocalNotifications(nullptr);
  EXPECT_NE(dynamic_cast<FileLocalNotifications*>(&LocalNotifications()), nullptr);
}

}  // namespace
}  // namespace Platform::Device
