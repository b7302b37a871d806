#pragma once
// A script that writes its life-cycle calls to a shared log as "<object>.<Hook>", with optional
// reactions, for the life-cycle and frame tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform::Testing {

inline std::vector<std::string>& ScriptEvents() {
  static std::vector<std::string> events;
  return events;
}

class LoggingScript : public MonoBehaviour {
 public:
  std::string label;  // defaults to the object's name
  std::function<void(LoggingScript&)> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

 protected:
  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", onStart); }
  void Update() override { Note("Update", onUpdate); }
  void LateUpdate() override { Note("LateUpdate", {}); }
  void FixedUpdate() override { Note("FixedUpdate", {}); }
  void OnDisable() override { Note("OnDisable", onDisable); }
  void OnDestroy() override { Note("OnDestroy", onDestroy); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus", {}); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", {}); }
  void OnApplicationQuit() override { Note("Quit", {}); }

 private:
  void Note(const char* hook, const std::function<void(LoggingScript&)>& reaction) {
    ScriptEvents().push_back((label.empty() ? Name() : label) + "." + hook);
    if (reaction) reaction(*this);
  }
};

// Only the hooks that matter for ordering tests, without the per-frame noise.
class QuietScript : public LoggingScript {
 protected:
  void Update() override {}
  void LateUpdate() override {}
  void FixedUpdate() override {}
};

}  // namespace Platform::Testing
