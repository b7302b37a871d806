#pragma once
// The microphone panel of the English game: shown (with a fade and a growing width) while the
// child is recorded, hidden when the recording ends. Once a recognition of the conversation heard
// no voice, every later recording in it shows the speak-louder icon and prompt, until the
// conversation engine reports a new conversation. A service of the English game's layer; it
// listens only to the recognition manager of its layer.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
}
namespace Quarn::Engine::Localization {
class LocalizedTextBase;
}
namespace Velmoor::App::Components::UI {
class LayoutElementPreferedSizeAnimator;
}

namespace Velmoor::App::Wordvale {

class IRecognitionManager;
class RecognitionError;

// The panel's scene component ("Assets/AssetBundle/Wordvale/General/RecordingView.prefab").
class RecordingViewHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::GameObject> Panel;
  Platform::Ref<Platform::GameObject> LocalizedMessage;
  Platform::Ref<Platform::CanvasGroup> CanvasGroup;
  Platform::Ref<Platform::GameObject> StandardIcon;
  Platform::Ref<Platform::GameObject> SpeakLouderIcon;
  Platform::Ref<Components::UI::LayoutElementPreferedSizeAnimator> PreferedSizeAnimator;
  Platform::Ref<Quarn::Engine::Localization::LocalizedTextBase> Message;
};

class RecordingView final : public Quarn::Service::ServiceBase,
                            public std::enable_shared_from_this<RecordingView> {
 public:
  static constexpr const char* PrefabPath =
      "Assets/AssetBundle/Wordvale/General/RecordingView.prefab";
  static constexpr const char* MicrophoneViewMessage_Tid = "MicrophoneViewMessage";
  static constexpr const char* MicrophoneViewMessage_SpeakLoudly_Tid =
      "MicrophoneViewMessage_SpeakLoudly";
  static constexpr float FadeSeconds = 0.3f;

  // `createPanel` makes the panel window (the prefab above, foreground show mode); none, or a
  // call that gives none: the service runs without a panel.
  explicit RecordingView(Base::Func<Platform::Ref<RecordingViewHierarchy>> createPanel = {});

  // Takes the recognition manager of its layer and makes the panel, hidden.
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "RecordingView"; }

  void ReportNewConversationStarted() { noVoice_ = false; }

  bool NoVoice() const noexcept { return noVoice_; }
  const Platform::Ref<RecordingViewHierarchy>& Hierarchy() const noexcept { return panel_; }

 protected:
  void OnDispose() override;

 private:
  void HandleError(const std::shared_ptr<RecognitionError>& error);
  void Show(bool visible);
  float Alpha() const;
  void SetRatio(float ratio);

  Base::Func<Platform::Ref<RecordingViewHierarchy>> createPanel_;
  Platform::Ref<RecordingViewHierarchy> panel_;
  Platform::Sequence sequence_;
  bool noVoice_ = false;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::App::Wordvale
