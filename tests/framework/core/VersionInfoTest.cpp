// Version information: version texts, commit log entries, the log text with its markers, the
// tag searches and the configuration asset loaded from the resources.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/core/runtime/VersionInfo.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "tests/framework/core/RuntimeTestTypes.h"

namespace Quarn::RuntimeTests {
namespace {

using Engine::VersionInfo;

// A git log entry: commit line, author line, date line, message lines.
std::string Entry(const std::string& message,
                  const std::string& date = "Mon Mar 4 12:00:00 2024 +0300") {
  return "commit 0123abc\nAuthor: A <a@b>\nDate:   " + date + "\n\n    " + message + "\n";
}

class VersionInfoTest : public RuntimeTest {
 protected:
  Platform::Ref<VersionInfo> Make(const std::string& version, int build) {
    Platform::Ref<VersionInfo> info = Platform::ScriptableObject::CreateInstance<VersionInfo>();
    info->Info.VersionNumber = version;
    info->Info.BuildNumber = build;
    return info;
  }
  // Adds a commit; times count down (newest first).
  static void AddCommit(VersionInfo& info, std::int64_t time, const std::string& message) {
    info.CommitMessagesTimes.push_back(time);
    info.CommitMessages.push_back(Entry(message));
    info.CommitRepos.push_back("app");
  }
};

TEST_F(VersionInfoTest, VersionTexts) {
  struct Case {
    std::string version;
    int build;
    std::string full;
    std::string log;
  };
  for (const Case& c : {Case{"1.4", 77, "1.4.77", "BUILD:1.4:77"},
                        Case{"2.5.1", 345, "2.5.1.345", "BUILD:2.5.1:345"}}) {
    Platform::Ref<VersionInfo> info = Make(c.version, c.build);
    EXPECT_EQ(info->FullVersion(), c.full);
    EXPECT_EQ(info->ToLogVersion(), c.log);
  }
  Platform::Ref<VersionInfo> info = Make("1.4", 77);
  info->Info.BuildTimeUtcLong = 1709553600;
  EXPECT_EQ(info->BuildTimeUtc(), TimeUtil::DateTimeFromUnixTimeStampSeconds(1709553600));
  EXPECT_EQ(info->ToStringWithDate(), "BUILD:1.4:77 : " + info->BuildTimeUtc().ToString());
}

TEST_F(VersionInfoTest, MessagesAndDatesOfLogEntries) {
  struct Case {
    const char* name;
    std::string entry;
    std::optional<std::string> message;
    std::optional<std::string> date;
  };
  const std::vector<Case> cases = {
      {"no message line", "commit 1\nAuthor: a\nDate:   Mon Mar 4 12:00:00 2024 +0300\n", "",
       "Mon Mar 4 12:00:00 2024 +0300"},
      {"indented lines joined", "commit 1\nAuthor: a\nDate: x\n\n    Fix the map\n    and tiles\n",
       "Fix the map    and tiles", "x"},
      {"several date lines", "c\na\nDate: one\nDate: two\nmessage\n", "message", "one"},
      {"too short", "commit 1\n\nAuthor: a\n", std::nullopt, std::nullopt},
      {"no date line", "c\na\nmessage only", "message only", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VersionInfo::GetMessageFromCommit(c.entry), c.message) << c.name;
    EXPECT_EQ(VersionInfo::GetDateRaw(c.entry), c.date) << c.name;
  }
}

TEST_F(VersionInfoTest, CommitDatesCountTheClockTimeAsWritten) {
  struct Case {
    const char* text;
    bool parses;
    std::int64_t unix;
  };
  for (const Case& c :
       {Case{"Mon Mar 4 12:00:00 2024 +03:00", true, 1709553600},
        Case{"Mon Mar 4 12:00:00 2024 -05:00", true, 1709553600},
        Case{"Mon Mar 4 12:00:00 2024", false, -1},
        Case{"Monday Mar 4 12:00:00 2024 +03:00", false, -1}, Case{"", false, -1}}) {
    std::int64_t unix = 0;
    EXPECT_EQ(VersionInfo::TryFindCommitData(c.text, unix), c.parses) << c.text;
    EXPECT_EQ(unix, c.unix) << c.text;
  }
  std::int64_t unix = -7;
  EXPECT_TRUE(VersionInfo::TryGetFirstDateFromLines(
      {"commit 1", "Date:   Mon Mar 4 12:00:00 2024 +03:00", "Date: bad"}, unix));
  EXPECT_EQ(unix, 1709553600);
  EXPECT_FALSE(VersionInfo::TryGetFirstDateFromLines({"commit 1", "Date: bad"}, unix));
  EXPECT_EQ(unix, 0);
  EXPECT_FALSE(VersionInfo::TryGetFirstDateFromLines({"commit 1"}, unix));
  EXPECT_EQ(unix, 0);
}

TEST_F(VersionInfoTest, TagSearchesIgnoreCase) {
  EXPECT_EQ(VersionInfo::GetTickets(VersionInfo::JiraTag, "fix jira:123, see JIRA:45"),
            (std::vector<std::string>{"123", "45"}));
  EXPECT_TRUE(VersionInfo::GetTickets(VersionInfo::JiraTag, "no ticket here").empty());
  EXPECT_EQ(VersionInfo::GetTickets("asana", ":", "Asana:7 and asana:8"),
            (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(VersionInfo::GetSpecial("branch:", "branch:main|BRANCH:dev"),
            (std::vector<std::string>{"main", "dev"}));
  EXPECT_EQ(VersionInfo::GetMainTag("feature: add map"), "feature");
  EXPECT_EQ(VersionInfo::GetMainTag("no colon"), "no colon");
  EXPECT_EQ(VersionInfo::GetMainTag(":leading"), "");
}

TEST_F(VersionInfoTest, LogStringWritesDistinctMessagesWithThePreviousBuildMarker) {
  Platform::Ref<VersionInfo> info = Make("2.0", 10);
  info->PreviousBuild.VersionNumber = "2.0";
  info->PreviousBuild.BuildNumber = 9;
  info->PreviousBuild.RevisionInfo.LastCommitDateTimeUtcLong = 650;
  info->PreviousVersion = info->Info;  // the same version: no version marker
  AddCommit(*info, 1000, "Add the map");
  AddCommit(*info, 900, "Add the map");  // the same text again: one line
  AddCommit(*info, 800, "Merge branch 'x'");
  AddCommit(*info, 600, "Fix tiles");    // the previous build's revision lies before this one
  AddCommit(*info, 500, "Add the map");  // after a different message: written again
  const std::string marker =
      "\nPrevious build:" + LogUtil::BoldColored("9", Colors::yellow) + " (2.0)";
  EXPECT_EQ(info->ToLogString(false),
            "BUILD:2.0:10\nAdd the map\n" + marker + "Fix tiles\nAdd the map\n");
}

TEST_F(VersionInfoTest, MarkersAreWrittenEvenAtMergeCommitsAndOnlyOnce) {
  Platform::Ref<VersionInfo> info = Make("3.0", 20);
  info->PreviousVersion.VersionNumber = "2.9";
  info->PreviousVersion.BuildNumber = 15;
  info->PreviousVersion.RevisionInfo.LastCommitDateTimeUtcLong = 850;
  info->PreviousBuild = info->Info;
  AddCommit(*info, 900, "New menu");
  AddCommit(*info, 800, "Merge branch 'release'");
  AddCommit(*info, 700, "Old fix");
  const std::string marker =
      "\nPrevious version:" + LogUtil::BoldColored("15", Colors::yellow) + " (2.9)";
  EXPECT_EQ(info->ToLogString(true), "BUILD:3.0:20\nNew menu\n" + marker + "Old fix\n");
}

TEST_F(VersionInfoTest, CommitListsAndDuplicates) {
  Platform::Ref<VersionInfo> info = Make("1.0", 1);
  info->CommitMessagesTimes = {30, 20, 10, 5};
  info->CommitMessages = {"c\na\n", Entry("One"), Entry("One"), Entry("Two")};
  info->CommitRepos = {"app", "app", "lib", "app"};
  const auto pairs = info->CommitAndTime();
  ASSERT_EQ(pairs.size(), 4u);
  EXPECT_EQ(pairs[1].A, TimeUtil::DateTimeFromUnixTimeStampSeconds(20));
  EXPECT_EQ(pairs[1].B, Entry("One"));
  std::vector<std::string> repos;
  for (const Engine::CommitInfo& commit : info->CommitInfos()) repos.push_back(commit.Repo);
  EXPECT_EQ(repos, (std::vector<std::string>{"app", "app", "lib", "app"}));
  std::vector<std::int64_t> kept;
  for (const Engine::CommitInfo& commit : info->CommitInfosWithoutDuplicates()) {
    kept.push_back(commit.Time);
  }
  EXPECT_EQ(kept, (std::vector<std::int64_t>{20, 5}));
}

TEST_F(VersionInfoTest, InstanceIsLoadedFromTheResourcesWhenThere) {
  EXPECT_FALSE(VersionInfo::Instance());
  const std::filesystem::path folder = Platform::Resources::Root();
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "VersionInfo.asset.json") << R"({
    "type": "Quarn.Engine.VersionInfo",
    "fields": {
      "Info": {"VersionNumber": "2.5.1", "BuildNumber": 345, "BuildTimeUtcLong": 1709553600,
               "RevisionInfo": {"Sha": "abc", "BranchName": "main",
                                "LastCommitDateTimeUtcLong": 1709550000, "IsDirty": true}},
      "CommitMessagesTimes": [1709550000],
      "CommitMessages": ["commit 1\nAuthor: a\nDate: Mon Mar 4 11:00:00 2024 +0000\nShip it\n"],
      "CommitRepos": ["app"]}})";
  Platform::Ref<VersionInfo> info = VersionInfo::Instance();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->FullVersion(), "2.5.1.345");
  EXPECT_TRUE(info->Info.RevisionInfo.IsDirty);
  EXPECT_EQ(info->Info.RevisionInfo.RevisionTimeUtc(),
            TimeUtil::DateTimeFromUnixTimeStampSeconds(1709550000));
  EXPECT_EQ(info->ToLogString(false), "BUILD:2.5.1:345\nShip it\n");
  EXPECT_EQ(VersionInfo::Instance(), info);
}

}  // namespace
}  // namespace Quarn::RuntimeTests
