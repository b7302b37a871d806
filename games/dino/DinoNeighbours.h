#pragma once
// The app's side of the dinosaur pet module: the root UI controller, the notification service,
// the account, the localiser, the analytics trackers and the asset manager. Each step does
// nothing (or answers the neutral value) when its service is missing; a fade then calls its
// callback at once. Made at start-up into the Permanent layer (its StartAttribute) under
// IDinoNeighbours.

#include "framework/core/services/ServiceBase.h"
#include "games/dino/IDinoNeighbours.h"

namespace Velmoor::App::Dino {

class DinoNeighbours final : public Quarn::Service::ServiceBase, public IDinoNeighbours {
 public:
  DinoNeighbours() = default;

  void DisableBackgroundSound() override;
  void FadeInAll(Base::Action<> callback) override;
  void FadeOutAll(Base::Action<> callback) override;
  void FadeInAllWithCircleEffect(const Platform::Ref<Platform::Camera>& worldCamera,
                                 const Platform::Bounds& bounds, Base::Action<> callback) override;
  Platform::Ref<Platform::Transform> AudioListenerTransform() override;
  FunvaleNotificationService* NotificationService() override;
  std::optional<std::size_t> DifficultySetIndex(std::size_t count) override;
  std::string CurrentLanguage() override;
  std::string GetString(const std::string& key) override;
  void SetAppPauseCloseRef(const std::string& reference) override;
  void TrackDinoLevelCompleted(int level) override;
  void UnloadGameContentBundles(DinoGameContent& content) override;
};

}  // namespace Velmoor::App::Dino
