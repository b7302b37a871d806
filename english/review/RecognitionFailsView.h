#pragma once
// The recognition review tool: a developer screen that browses the outcomes the English game
// uploaded to the recognition-results service. Pick a date (today's at start) and the users of
// that day are listed; pick a user and all of that user's outcomes of the day are fetched, page
// after page (20 a page), and can be filtered by status or word; pick an outcome and its request
// and answer are shown, its recorded audio played. The screen asks the service directly (GET,
// the service's API token) and uses no service of the app's container.
//
// RecognitionFailsView is the scene component; when it starts it makes the screen's controller.
// The hierarchies below are the screen's parts as the scene authors them. Main thread.

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Wordvale {

class RecognitionFailsViewController;

// One user row.
class RecognitionFailsUserHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> Button;
  Platform::Ref<Platform::RichTextUI> Text;
  Platform::Ref<Platform::Image> Background;
};

// One outcome row.
class RecognitionFailsRequestHierarchy : public RecognitionFailsUserHierarchy {
 public:
  Platform::Ref<Platform::Button> PlayRequestButton;
  Platform::Ref<Platform::RichTextUI> TypeText;
  Platform::Ref<Platform::RichTextUI> TidText;
};

class ListWithUpdateButtonHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Button> LoadButton;
  // The row template (an outcome row in the outcomes list).
  Platform::Ref<RecognitionFailsUserHierarchy> Prefab;
  Platform::Ref<Platform::Transform> ItemPanel;
};

class OperationListHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::RichTextDropdown> StatusFilter;
  Platform::Ref<Platform::RichTextInputField> TidFilter;
  Platform::Ref<ListWithUpdateButtonHierarchy> ListView;
};

class RecognitionFailsOperationViewHierarchy : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::RichTextUI> Details;
  Platform::Ref<Platform::AudioSource> AudioSource;
};

class RecognitionFailsView : public Platform::MonoBehaviour {
 public:
  RecognitionFailsView();
  ~RecognitionFailsView() override;

  Platform::Ref<Platform::RichTextInputField> Date;
  Platform::Ref<Platform::Toggle> UseProductionServer;
  Platform::Ref<ListWithUpdateButtonHierarchy> UserList;
  Platform::Ref<OperationListHierarchy> operationList;
  Platform::Ref<RecognitionFailsOperationViewHierarchy> OperationView;

  // Made when the component starts; none before.
  const std::shared_ptr<RecognitionFailsViewController>& Controller() const noexcept {
    return controller_;
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<RecognitionFailsViewController> controller_;
};

}  // namespace Velmoor::App::Wordvale
