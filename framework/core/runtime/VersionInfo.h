#pragma once
// VersionInfo: the running build's identity — version and build number, build time, source
// revision, the builds before it and recent commits — as one configuration asset ("VersionInfo"
// in the resources) that build tooling fills before packaging; the app only reads it.
//
// The three commit arrays are parallel (CommitMessages decides how many commits there are). Each
// commit message is the text git's log prints for one commit: a commit line and an author line
// (not read), one or more lines beginning "Date:" ("ddd MMM d HH:mm:ss yyyy K"), then the message
// lines; empty lines do not count. Times are Unix seconds, UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Sequence.h"
#include "framework/core/utilities/Pair.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/engine/ScriptableObjectSingleton.h"

namespace Quarn::Engine {

struct RevisionInfo {
  std::string Sha;
  std::string BranchName;
  std::int64_t LastCommitDateTimeUtcLong = 0;
  bool IsDirty = false;

  Base::DateTime RevisionTimeUtc() const;
  friend bool operator==(const RevisionInfo&, const RevisionInfo&) = default;
};

struct BuildInfo {
  std::string VersionNumber;
  std::int32_t BuildNumber = 0;
  std::int64_t BuildTimeUtcLong = 0;
  Engine::RevisionInfo RevisionInfo;

  friend bool operator==(const BuildInfo&, const BuildInfo&) = default;
};

// One listed commit.
struct CommitInfo {
  std::int64_t Time = 0;  // Unix seconds
  std::string Message;    // the whole log entry
  std::string Repo;
};

class VersionInfo : public ScriptableObjectSingleton<VersionInfo> {
 public:
  static constexpr std::string_view JiraTag = "jira:";
  static constexpr std::string_view AsanaTag = "asana:";
  static constexpr std::string_view GitLineDateStart() { return "Date:"; }

  VersionInfo() = default;

  BuildInfo Info;
  BuildInfo PreviousBuild;
  BuildInfo PreviousVersion;
  std::vector<std::int64_t> CommitMessagesTimes;
  std::vector<std::string> CommitMessages;
  std::vector<std::string> CommitRepos;

  // "2.5.1.345" for version 2.5.1, build 345.
  std::string FullVersion() const;
  // "BUILD:2.5.1:345".
  std::string ToLogVersion() const;
  // ToLogVersion, " : ", the build time in the current culture's general date and time form.
  std::string ToStringWithDate() const;
  Base::DateTime BuildTimeUtc() const;
  // A new array: (commit time, whole log entry) per commit in list order.
  std::vector<Pair<Base::DateTime, std::string>> CommitAndTime() const;
  // Every commit in list order (lazy; each pass starts afresh).
  Base::Sequence<CommitInfo> CommitInfos() const;
  // CommitInfos without the commits whose extracted message equals that of the last commit
  // produced (the first comparison is against none, so leading commits without a message are
  // left out); the repository is not compared.
  Base::Sequence<CommitInfo> CommitInfosWithoutDuplicates() const;
  // The version line, then the distinct commit messages in list order (merges and "[#]" lines
  // left out) with the "Previous version:" and "Previous build:" markers where those builds'
  // revision times fall. The text does not depend on logRepo.
  std::string ToLogString(bool logRepo) const;

  // The message lines joined (their line breaks dropped) and trimmed; none for an entry of fewer
  // than three non-empty lines.
  static std::optional<std::string> GetMessageFromCommit(std::string_view message);
  // The trimmed date text of the first "Date:" line from the third line on; empty when there is
  // none; none for an entry of fewer than three non-empty lines.
  static std::optional<std::string> GetDateRaw(std::string_view commitMessage);
  // The first "Date:" line's date parsed by TryFindCommitData; false with 0 when there is no such
  // line or it does not parse.
  static bool TryGetFirstDateFromLines(const std::vector<std::string>& lines,
                                       std::int64_t& unixTime);
  // Exactly "ddd MMM d HH:mm:ss yyyy K" (invariant culture); the clock time as written, its
  // offset not applied, counted as UTC. False with -1 otherwise.
  static bool TryFindCommitData(std::string_view dateline, std::int64_t& unixTime);
  // The text before the first ":" (all of it without one).
  static std::string GetMainTag(std::string_view text);
  // The tag arguments are regular-expression pieces; matching ignores letter case.
  // The digits after every tag + "(\d+)".
  static std::vector<std::string> GetTickets(std::string_view tag, std::string_view text);
  // The digits of every "(" + tag + afterTag + ")(\d+)".
  static std::vector<std::string> GetTickets(std::string_view tag, std::string_view afterTag,
                                             std::string_view text);
  // The text after every tag up to the next "|" or the end.
  static std::vector<std::string> GetSpecial(std::string_view tag, std::string_view text);

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);
};

}  // namespace Quarn::Engine
