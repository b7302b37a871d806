/*
 * Answers the classroom's service and root UI interfaces with fixed values, so that a lesson can
 * run with no shell behind it. The two classes share no state; a benchmark makes one of each and
 * registers them in the permanent service layer before its lesson is shown. Data passes through
 * the service in two places, the configuration the benchmark sets and the completion event that
 * listeners attach to. On the UI side a fade hands control straight back through its callback,
 * while the other requests do nothing or return an empty value.
 */
#pragma once
// What a headless lesson benchmark needs of the classroom: a service that loads no phrases (a
// spoken number is a request that ends at once) and hands out the benchmark's activity
// configuration; and a root UI without forms.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/GameObject.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App::Classroom::Bench {

class LessonBenchService final : public Quarn::Service::ServiceBase, public IClassroomService {
 public:
  std::string LanguageName() override { return "english"; }
  std::string SectionName() override { return "math"; }
  bool HasSavedData() override { return false; }
  bool CanSkipActivity() override { return false; }
  bool CanStartWorkOnMistakes() override { return true; }
  Platform::Ref<ClassroomActivityConfig> ActivityConfig() override { return config; }
  Platform::Ref<Platform::GameObject> VideoView() override { return {}; }
  std::string VideoServerUrl() override { return {}; }
  std::string VideoTutorialServerUrl() override { return {}; }
  void OnPlayTutorialVideo(const Platform::Ref<ClassroomActivityBase>&) override {}
  bool IsLevelCompleted(const std::string&) override { return false; }
  Platform::Ref<Platform::Object> LoadLocalizedSound(const std::string&, bool) override {
    return {};
  }
  void PlaySound(const std::string&) override {}
  void ResetProgress() override {}
  // Returned by reference, so handlers added by a caller land on the one event held here, and the
  // reference is good only while the service lives.
  Base::Event<const std::string&, std::int32_t, bool>& ActivityCompleted() override {
    return completed_;
  }

  // Empty until the benchmark assigns it. ActivityConfig() hands it out as it stands, so assign it
  // before a lesson asks for it.
  Platform::Ref<ClassroomActivityConfig> config;

 private:
  Base::Event<const std::string&, std::int32_t, bool> completed_;
};

// The lesson's show fades the root cover: here it is in and out at once.
class LessonBenchUI final : public Quarn::Service::ServiceBase,
                             public Velmoor::App::IUIController {
 public:
  Platform::Ref<Platform::Camera> UICamera() const override { return {}; }
  Platform::Ref<Platform::Transform> PanelOf(Velmoor::App::FormShowParams) const override { return {}; }
  void ApplyShowParams(const Platform::Ref<Platform::Transform>&, Velmoor::App::FormShowParams) override {}
  // No window is made, so the ModalCreated callback is not run; a lesson that waits for it would
  // not go on.
  void BeginShowModal(std::string, std::optional<std::string>,
                      const std::vector<Velmoor::App::ConfirmWindowButton>*, const ModalCreated&,
                      std::optional<std::string>, Velmoor::App::WindowIconType,
                      const Velmoor::App::MessageParams*) override {}
  std::shared_ptr<Velmoor::App::ConfirmWindowController> ShowCheckConnection(
      const ModalCreated&, const ModalCreated&) override {
    return nullptr;
  }
  // The callback runs inside the call, so whatever the caller chained to the fade is done by the
  // time this returns. The check lets an empty callback pass.
  void FadeInAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  void FadeOutAll(Base::Action<> callback, bool) override {
    if (callback) callback();
  }
  Platform::Bounds GetWorldBounds() const override { return {}; }
  Platform::Ref<Platform::CanvasScaler> CanvasScaler() const override { return {}; }
  void EnableBackgroundSound(float) override {}
  void DisableBackgroundSound() override {}

 protected:
  Platform::Ref<Platform::GameObject> InstantiateFormTemplate(
      const Base::Reflection::Type*, const std::string&, const std::optional<std::string>&,
      Velmoor::App::FormShowParams) override {
    return {};
  }
};

}  // namespace Velmoor::App::Classroom::Bench
