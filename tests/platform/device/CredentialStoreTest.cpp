/*
 * Exercises the credential store on real files in the test's temporary folder. A second store
 * built on the same path stands for a later run, so what it returns must have come from disk. The
 * cases cover file permissions, a file that cannot be read, a write that fails and the rule that
 * stored values stay out of the log.
 */
#include "platform/device/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class CredentialStoreTest : public Testing::EngineTest {
 protected:
  std::filesystem::path File() const { return TempFolder() / "persistent" / "credentials.json"; }
  static mode_t Mode(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    // Drops the file type bits and keeps the permission bits. If stat fails, the zeroed struct
    // gives mode 0, so a missing file cannot pass for 0600.
    return info.st_mode & 0777;
  }
};

TEST_F(CredentialStoreTest, KeepsValuesInAPrivateFileAcrossStores) {
  EXPECT_EQ(Credentials().File(), File());
  EXPECT_FALSE(Credentials().Get("Account.RefreshToken"));
  EXPECT_TRUE(Credentials().Set("Account.RefreshToken", "secret-1"));
  EXPECT_EQ(Mode(File()), 0600u);
  CredentialStore again(File());
  EXPECT_EQ(again.Get("Account.RefreshToken"), "secret-1");
  EXPECT_TRUE(again.Remove("Account.RefreshToken"));
  EXPECT_FALSE(CredentialStore(File()).Contains("Account.RefreshToken"));
  EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
}

TEST_F(CredentialStoreTest, AnUnreadableFileIsKeptAsideAndNeverLogsValues) {
  std::filesystem::create_directories(File().parent_path());
  // The number 42 where a string belongs spoils the whole file, so even the well-formed entry
  // "other" is not returned.
  std::ofstream(File()) << R"({"Account.RefreshToken": 42, "other": "s3cr3t-value"})";
  CredentialStore store(File());
  EXPECT_FALSE(store.Get("other"));
  EXPECT_TRUE(std::filesystem::exists(File().string() + ".bad"));
  EXPECT_TRUE(ExpectLog("cannot read", LogType::Error));
  EXPECT_TRUE(store.Set("other", "new-secret"));
  EXPECT_EQ(CountLog("s3cr3t-value") + CountLog("new-secret"), 0);
}

TEST_F(CredentialStoreTest, AFailedWriteKeepsTheFileAndTheValueForTheRun) {
  CredentialStore store(File());
  ASSERT_TRUE(store.Set("a", "first"));
  // A folder in the way of the temporary file makes the write fail.
  std::filesystem::create_directories(File().string() + ".tmp");
  EXPECT_FALSE(store.Set("a", "second"));
  // The running store answers with the new value, while a new store still finds the old one on
  // disk.
  EXPECT_EQ(store.Get("a"), "second");
  EXPECT_EQ(CredentialStore(File()).Get("a"), "first");
  EXPECT_EQ(CountLog("second"), 0);
}

TEST_F(CredentialStoreTest, TightensAFileOthersCouldRead) {
  std::filesystem::create_directories(File().parent_path());
  std::ofstream(File()) << R"({"a": "b"})";
  ::chmod(File().c_str(), 0644);
  EXPECT_EQ(CredentialStore(File()).Get("a"), "b");
  EXPECT_EQ(Mode(File()), 0600u);
}

}  // namespace
}  // namespace Platform::Device
