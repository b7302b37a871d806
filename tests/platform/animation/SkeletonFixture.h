#pragma once
// A small skeleton for the skeleton tests: root -> body (10 to the right, turned 90 degrees) ->
// arm (5 along the body); slots body, hat and eyes; skins red and blue; animations idle (1 s,
// body turns 0 -> 90, an event at 0.5), jump (0.5 s, body rises 10), wave (1 s, arm turns and
// the hat comes off).

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonData.h"

namespace Platform::Testing::AnimationSupport {

inline constexpr const char* kSkeletonDocument = R"({
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "x": 10, "rotation": 90},
            {"name": "arm", "parent": "body", "x": 5, "length": 4}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"},
            {"name": "hat", "bone": "body", "attachment": "hat", "color": "#FF000080"},
            {"name": "eyes", "bone": "body", "attachment": "eyes"}],
  "skins": [
    {"name": "default", "attachments": {
      "body": {"body": {"region": "cat/body", "width": 4, "height": 2}},
      "hat": {"hat": {"region": "hat/plain", "y": 1}}}},
    {"name": "red", "attachments": {"hat": {"hat": {"region": "hat/red"}}}},
    {"name": "blue", "attachments": {"hat": {"hat": {"region": "hat/blue"}},
                                     "eyes": {"eyes": {"region": "eyes/blue"}}}}],
  "events": [{"name": "step", "int": 7}],
  "animations": [
    {"name": "idle", "bones": {"body": {"rotate": [{"time": 0, "angle": 0},
                                                   {"time": 1, "angle": 90}]}},
     "events": [{"time": 0.5, "name": "step"}]},
    {"name": "jump", "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0},
                                                      {"time": 0.5, "x": 0, "y": 10}]}}},
    {"name": "wave", "duration": 1,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 40}]}},
     "slots": {"hat": {"attachment": [{"time": 0, "name": null}]}}}],
  "mixes": {"default": 0.1, "pairs": [{"from": "idle", "to": "jump", "duration": 0.3}]}})";

inline std::shared_ptr<SkeletonData> TestSkeletonData() {
  return SkeletonData::FromJson(nlohmann::json::parse(kSkeletonDocument), "Cat");
}

}  // namespace Platform::Testing::AnimationSupport
