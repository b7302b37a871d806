#pragma once
// The record of one activity of a classroom level and the result of one attempt at it. The level
// runner, the learning plan and the debug menu make activity records; the activity base makes a
// new result at every showing.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Any.h"
#include "classroom/core/OrderedMap.h"

namespace Velmoor::App::Classroom {

// An activity's parameters in authored order: "number" → "3". Values are text.
using ClassroomActivityProperties = OrderedMap<std::string>;

struct ClassroomActivityData {
  std::string Id;
  std::string LevelId;
  // The activity descriptor's asset name; "Video" is a video lesson.
  std::string Config;
  ClassroomActivityProperties Properties;

  bool IsVideo() const { return Config == "Video"; }
};

struct ClassroomActivityResult {
  enum class ResultType : std::int32_t { Passed = 0, Failed = 1, Completed = 2 };

  // Passed is the start of every attempt; a skipped attempt keeps it.
  ResultType Result = ResultType::Passed;
  // Answer details the assessments write for the analyzers (bool, int or text values); none
  // until an activity makes them.
  std::optional<std::map<std::string, Base::Any>> Details;
};

// The report of one finished attempt.
struct ClassroomActivityResultData {
  std::string Id;
  std::string LevelId;
  std::string BlockId;
  std::string SectionId;
  // Whole seconds from the level's start to the activity's start.
  std::int64_t StartTimeSec = 0;
  // Whole seconds from the activity's start to the report.
  std::int64_t FinishTimeSec = 0;
  bool Completed = false;
  std::optional<std::map<std::string, Base::Any>> AdditionalData;
};

}  // namespace Velmoor::App::Classroom
