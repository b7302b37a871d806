/*
 * Turns a build's version record and its raw commit texts into version strings, commit lists and a
 * change log. Commit messages, times and repos are parallel lists matched by index. ToLogString
 * walks CommitAndTime, while CommitInfosWithoutDuplicates filters CommitInfos; both pass each raw
 * text through GetMessageFromCommit to drop its header lines. The date functions read the date
 * line of such a text, and GetTickets and GetSpecial pull tagged pieces out of a text through
 * Matches.
 */
#include "framework/core/runtime/VersionInfo.h"

#include <regex>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/Generator.h"
#include "base/Text.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/TimeUtil.h"

namespace Quarn::Engine {

namespace {

using Base::Text::Trim;

std::vector<std::string> NonEmptyLines(std::string_view text) {
  return Base::Text::Split(text, U'\n', Base::Text::StringSplitOptions::RemoveEmptyEntries);
}

// Collects the given capture group of each match, in text order and with repeats kept. Case is
// ignored. The pattern is regex syntax, so a group inside a caller's tag would shift the group
// numbers.
std::vector<std::string> Matches(const std::string& pattern, std::string_view text, int group) {
  const std::regex expression(pattern, std::regex::ECMAScript | std::regex::icase);
  std::vector<std::string> found;
  // The iterator keeps pointers into the string and the expression, so both must outlive the loop.
  const std::string subject(text);
  for (auto it = std::sregex_iterator(subject.begin(), subject.end(), expression);
       it != std::sregex_iterator(); ++it) {
    found.push_back((*it)[group].str());
  }
  return found;
}

// Checked read for the parallel lists: a list shorter than the messages throws here, where plain
// indexing would be undefined behaviour.
template <class T>
const T& At(const std::vector<T>& array, std::size_t index) {
  if (index >= array.size()) throw Base::IndexOutOfRangeException();
  return array[index];
}

}  // namespace

Base::DateTime RevisionInfo::RevisionTimeUtc() const {
  return TimeUtil::DateTimeFromUnixTimeStampSeconds(LastCommitDateTimeUtcLong);
}

// Version "1.2" with build 34 gives "1.2.34" here and "BUILD:1.2:34" in ToLogVersion.
std::string VersionInfo::FullVersion() const {
  return Base::Format("{0}.{1}", Info.VersionNumber, Info.BuildNumber);
}

std::string VersionInfo::ToLogVersion() const {
  return Base::Format("BUILD:{0}:{1}", Info.VersionNumber, Info.BuildNumber);
}

std::string VersionInfo::ToStringWithDate() const {
  return ToLogVersion() + " : " + BuildTimeUtc().ToString();
}

Base::DateTime VersionInfo::BuildTimeUtc() const {
  return TimeUtil::DateTimeFromUnixTimeStampSeconds(Info.BuildTimeUtcLong);
}

std::vector<Pair<Base::DateTime, std::string>> VersionInfo::CommitAndTime() const {
  std::vector<Pair<Base::DateTime, std::string>> result;
  result.reserve(CommitMessages.size());
  const std::vector<std::int64_t>& times = CommitMessagesTimes;
  // Pairs by position: surplus times are ignored, a missing one throws.
  for (const auto& entry : Collections::ArrayExt::SelectIndexed(
           CommitMessages, [&times](std::int32_t i, const std::string&message) {
             return Pair<Base::DateTime, std::string>(
                 TimeUtil::DateTimeFromUnixTimeStampSeconds(At(times, static_cast<std::size_t>(i))),
                 message);
           })) {
    result.push_back(entry);
  }
  return result;
}

Base::Sequence<CommitInfo> VersionInfo::CommitInfos() const {
  Platform::Ref<VersionInfo> self(const_cast<VersionInfo*>(this));
  return Base::Sequence<CommitInfo>([self]() -> Base::Generator<CommitInfo> {
    // The reference is tested again before each item, so the sequence ends if the object is
    // destroyed between two steps.
    for (std::size_t i = 0; self && i < self->CommitMessages.size(); ++i) {
      // A named value: g++ 12 destroys a braced temporary in co_yield twice.
      CommitInfo commit{At(self->CommitMessagesTimes, i), self->CommitMessages[i],
                        At(self->CommitRepos, i)};
      co_yield commit;
    }
  });
}

// Drops only neighbouring repeats, compared by extracted message: A, A, B, A yields A, B, A. As
// the comparison starts from nullopt, leading commits without a message are dropped too.
Base::Sequence<CommitInfo> VersionInfo::CommitInfosWithoutDuplicates() const {
  Base::Sequence<CommitInfo> all = CommitInfos();
  return Base::Sequence<CommitInfo>([all]() -> Base::Generator<CommitInfo> {
    std::optional<std::string> last;
    for (const CommitInfo& commit : all) {
      std::optional<std::string> message = GetMessageFromCommit(commit.Message);
      if (message == last) continue;
      last = std::move(message);
      co_yield commit;
    }
  });
}

std::string VersionInfo::ToLogString(bool /*logRepo*/) const {
  std::string text = ToLogVersion() + "\n";
  bool versionWritten = false;
  bool buildWritten = false;
  std::optional<std::string> lastWritten;
  for (const auto& commit : CommitAndTime()) {
    const std::optional<std::string> message = GetMessageFromCommit(commit.B);
    if (!message) continue;
    // Each marker is written once, at the first commit no newer than that revision: with a
    // revision time of 100 and commits at 120, 100 and 90, it precedes the one at 100. If both
    // markers fall due at one commit, the build marker waits for the next commit that has a
    // message.
    if (PreviousVersion.VersionNumber != Info.VersionNumber &&
        PreviousVersion.RevisionInfo.RevisionTimeUtc() >= commit.A && !versionWritten) {
      text +=
          "\nPrevious version:" +
          LogUtil::BoldColored(Base::Format("{0}", PreviousVersion.BuildNumber), Colors::yellow) +
          " (" + PreviousVersion.VersionNumber + ")";
      versionWritten = true;
    } else if (PreviousBuild.BuildNumber != Info.BuildNumber &&
               PreviousBuild.RevisionInfo.RevisionTimeUtc() >= commit.A && !buildWritten) {
      text += "\nPrevious build:" +
              LogUtil::BoldColored(Base::Format("{0}", PreviousBuild.BuildNumber), Colors::yellow) +
              " (" + PreviousBuild.VersionNumber + ")";
      buildWritten = true;
    }
    // Tested after the markers, so a skipped commit can still place one. Skipped commits leave
    // lastWritten alone: "a", "Merge x", "a" logs "a" once.
    if (message->starts_with("Merge") || message->starts_with("[#]") || message == lastWritten) {
      continue;
    }
    text += *message + "\n";
    lastWritten = message;
  }
  return text;
}

// The first two non-empty lines count as header, then date lines are skipped and the rest is
// joined without separators. Fewer than three lines give nullopt; a header followed only by a date
// line gives an empty string.
std::optional<std::string> VersionInfo::GetMessageFromCommit(std::string_view message) {
  const std::vector<std::string> lines = NonEmptyLines(message);
  if (lines.size() < 3) return std::nullopt;
  std::size_t i = 2;
  while (i < lines.size() && lines[i].starts_with(GitLineDateStart())) ++i;
  std::string joined;
  for (; i < lines.size(); ++i) joined += lines[i];
  return Trim(joined);
}

// Nullopt means too few lines; an empty string means that no date line was found.
std::optional<std::string> VersionInfo::GetDateRaw(std::string_view commitMessage) {
  const std::vector<std::string> lines = NonEmptyLines(commitMessage);
  if (lines.size() < 3) return std::nullopt;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].starts_with(GitLineDateStart())) {
      return Trim(std::string_view(lines[i]).substr(GitLineDateStart().size()));
    }
  }
  return std::string();
}

bool VersionInfo::TryGetFirstDateFromLines(const std::vector<std::string>& lines,
                                           std::int64_t& unixTime) {
  unixTime = 0;
  for (const std::string& line : lines) {
    if (!line.starts_with(GitLineDateStart())) continue;
    // A local takes the result because TryFindCommitData sets -1 on failure, while this method
    // leaves 0. The first date line decides: if it can't be parsed, later ones are not tried.
    std::int64_t parsed = 0;
    if (!TryFindCommitData(Trim(std::string_view(line).substr(GitLineDateStart().size())),
                           parsed)) {
      return false;
    }
    unixTime = parsed;
    return true;
  }
  return false;
}

bool VersionInfo::TryFindCommitData(std::string_view dateline, std::int64_t& unixTime) {
  unixTime = -1;
  const Base::CultureInfo& invariant = Base::CultureInfo::InvariantCulture();
  Base::DateTime parsed;
  if (!Base::DateTime::TryParseExact(dateline, "ddd MMM d HH:mm:ss yyyy K", invariant,
                                     Base::DateTimeStyles::None, parsed)) {
    return false;
  }
  // The offset is checked above and then left out: the clock time counts as written.
  const std::size_t lastBlank = dateline.find_last_of(' ');
  Base::DateTime clock;
  if (lastBlank == std::string_view::npos ||
      !Base::DateTime::TryParseExact(dateline.substr(0, lastBlank), "ddd MMM d HH:mm:ss yyyy",
                                     invariant, Base::DateTimeStyles::None, clock)) {
    return false;
  }
  // Labels the clock time as UTC without shifting it: "Mon Jan 1 12:00:00 2024 +0200" counts as
  // 12:00 UTC, not 10:00.
  unixTime = TimeUtil::ToUnix(Base::DateTime::SpecifyKind(clock, Base::DateTimeKind::Utc));
  return true;
}

// "AB:12" gives "AB"; a text without a colon comes back whole.
std::string VersionInfo::GetMainTag(std::string_view text) {
  const std::size_t colon = text.find(':');
  return std::string(colon == std::string_view::npos ? text : text.substr(0, colon));
}

// Returns the digits after each tag as text: tag "AB-" in "AB-12, ab-007" gives "12" and "007".
std::vector<std::string> VersionInfo::GetTickets(std::string_view tag, std::string_view text) {
  return Matches(std::string(tag) + "(\\d+)", text, 1);
}

std::vector<std::string> VersionInfo::GetTickets(std::string_view tag, std::string_view afterTag,
                                                 std::string_view text) {
  // Group 1 wraps the tag and what follows it, so the digits are group 2.
  return Matches("(" + std::string(tag) + std::string(afterTag) + ")(\\d+)", text, 2);
}

// Takes everything after the tag up to the next '|' or the end, line breaks included: tag "X:" in
// "X:a b|c" gives "a b". A tag directly before '|' gives no match.
std::vector<std::string> VersionInfo::GetSpecial(std::string_view tag, std::string_view text) {
  return Matches(std::string(tag) + "([^|]+)", text, 1);
}

}  // namespace Quarn::Engine
