#pragma once
// The classroom curriculum's service as the rest of the app sees it: the activities (their
// phrases, configuration and video lessons), the menu, the parents' area and the daily quests.
// The classroom module registers its service under this interface; the shell only declares the
// classroom types it passes on.

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class ClassroomActivityBase;
class ClassroomActivityConfig;

class IClassroomService : public virtual Quarn::Service::IService {
 public:
  // The classroom content's first language, lower case ("english").
  virtual std::string LanguageName() = 0;
  // The section of the running level.
  virtual std::string SectionName() = 0;
  virtual bool HasSavedData() = 0;
  virtual bool CanSkipActivity() = 0;
  virtual bool CanStartWorkOnMistakes() = 0;
  virtual Platform::Ref<ClassroomActivityConfig> ActivityConfig() = 0;
  virtual Platform::Ref<Platform::GameObject> VideoView() = 0;
  virtual std::string VideoServerUrl() = 0;
  virtual std::string VideoTutorialServerUrl() = 0;
  virtual void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>& activity) = 0;
  virtual bool IsLevelCompleted(const std::string& levelId) = 0;
  // The running level's localized phrase: a sound object (".asset") or a clip (".ogg"); none
  // when the bundle lacks it.
  virtual Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string& assetName,
                                                             bool isSoundObject) = 0;
  // One of the activity configuration's common sounds.
  virtual void PlaySound(const std::string& assetName) = 0;
  virtual void ResetProgress() = 0;
  // (level id, activity index, completed) after each activity the child finished.
  virtual Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() = 0;
};

}  // namespace Velmoor::App::Classroom
