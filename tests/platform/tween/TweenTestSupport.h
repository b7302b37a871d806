#pragma once
// A tween library without an engine, stepped by hand, with the engine log recorded and an event
// list for callbacks.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/LogCapture.h"

namespace Platform::Testing {

class TweenFixture : public ::testing::Test {
 protected:
  // One frame: scaled and unscaled time advance alike unless told otherwise.
  void Step(float dt = 0.1f) { manager.Update(dt, dt); }
  void Step(float scaled, float unscaled) { manager.Update(scaled, unscaled); }

  // A recorder of named events for callbacks.
  Base::Action<> Note(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  }
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  int CountLog(std::string_view text, LogType type) const {
    int count = 0;
    for (const std::string& message : log_.Messages(type))
      if (message.find(text) != std::string::npos) ++count;
    return count;
  }

  TweenManager manager;
  std::vector<std::string> events;

 private:
  LogCapture log_;
};

// A float the tests tween.
struct Value {
  float value = 0.0f;
  Tween To(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

}  // namespace Platform::Testing
