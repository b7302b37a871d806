/*
 * Runs the avatar customization window: a spinning preview, category toggles and a list of part
 * buttons. Choosing a category rebuilds the list from the controller's hierarchy, with button
 * states taken from the customization model. A click on an assignable part goes to the controller,
 * and OnPartSelected brings the buttons and new-item signs in line with a selection. Dragging
 * turns the model directly, and its last speed then runs down in Update. controller_ may be null,
 * as it is after Dispose, so the methods test it before use.
 */
#include "english/customization/AvatarCustomizerWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/avatar/CustomizationModel.h"
#include "english/customization/AvatarCustomizerPartItem.h"
#include "english/customization/AvatarCustomizerWindowController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr const char* kAvatarModelName = "RobotModel";
// Below this the spin has stopped.
constexpr float kSpinEpsilon = 0.00001f;

void PlayOnce(const Platform::Ref<Platform::AudioSource>& source) {
  if (source) source->Play();
}

}  // namespace

AvatarCustomizerWindow::~AvatarCustomizerWindow() = default;

// Clones the template under the view and returns the clone, or null when the template or the view
// is missing. The two offsets are added, while _avatarScale multiplies the scale the template
// already has.
Platform::Ref<Platform::GameObject> AvatarCustomizerWindow::CreateAvatar(
    const Platform::Ref<Platform::GameObject>& avatarTemplate) {
  if (!avatarTemplate || !_avatarView) return nullptr;
  avatar_ = Quarn::Engine::EngineUtil::Clone(avatarTemplate, _avatarView->GameObject());
  const auto transform = avatar_->Transform();
  transform->SetLocalPosition(_avatarViewOffset + _avatarOffset);
  transform->SetLocalScale(transform->LocalScale() * _avatarScale);
  // The child with this exact name is what turns, not the whole avatar. Without it avatarModel_ is
  // null, and both Update and RotateModel do nothing.
  avatarModel_ = Quarn::Engine::EngineUtil::FindChildInChildren(
      avatar_,
      [](const Platform::Ref<Platform::GameObject>& o) { return o->Name() == kAvatarModelName; });
  if (!avatarModel_)
    Quarn::LogUtil::LogError(std::string("[AvatarCustomizerWindow] The avatar has no ") +
                             kAvatarModelName + "; it does not spin");
  return avatar_;
}

void AvatarCustomizerWindow::Initialize() {
  // Called for its effect: it fills model_ before the list is built.
  Model();
  // Hat is the category shown first; this also sets currentCategory_, which OnPartSelected
  // compares against.
  BuildList(AvatarPart::Hat);
  for (const auto& category : _categories)
    if (category && category->NewItemSign)
      category->NewItemSign->SetActive(HasNewItemsInCategory(category->AvatarPart));
}

void AvatarCustomizerWindow::Start() {
  if (_avatarView) {
    if (const auto drag = _avatarView->GameObject()
                              ->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>()) {
      const Platform::Ref<AvatarCustomizerWindow> self(this);
      subscriptions_.push_back(drag->Drag.Subscribe([self](Platform::PointerEventData& data) {
        if (self) self->OnDrag(data);
      }));
      subscriptions_.push_back(drag->EndDrag.Subscribe([self](Platform::PointerEventData& data) {
        if (self) self->OnEndDrag(data);
      }));
    }
  }
  for (const auto& category : _categories) {
    if (!category) continue;
    Quarn::LogUtil::Log(Base::Format("Category {0}", ToString(category->AvatarPart)));
    if (!category->Toggle) continue;
    const Platform::Ref<AvatarCustomizerWindow> self(this);
    category->Toggle->OnValueChanged().AddListener([self, category](bool on) {
      if (!self || !category) return;
      if (category->ToggledImage) category->ToggledImage->SetEnabled(on);
      // The listener also runs for the toggle that goes off. Stopping here means that a switch of
      // category builds the list once, for the toggle that went on.
      if (!on) return;
      self->BuildList(category->AvatarPart);
      PlayOnce(self->Sounds.CategoryClickSound);
    });
  }
}

void AvatarCustomizerWindow::Update() {
  // The threshold skips the work once the remaining speed is negligible, as damping by a fraction
  // approaches zero without quite reaching it.
  if (!avatarModel_ || std::abs(angularVelocity_) <= kSpinEpsilon) return;
  const float dt = Platform::Time::DeltaTime();
  RotateModel(-angularVelocity_ * dt);
  // Takes away a share of the speed per frame. At speed 600, damping 2 and a frame of 0.02 s, the
  // model turns by -12 degrees and the speed falls by 24 to 576.
  angularVelocity_ -= angularVelocity_ * _avatarRotationDamping * dt;
  if (Platform::Mathf::Approximately(angularVelocity_, 0.0f)) angularVelocity_ = 0.0f;
}

void AvatarCustomizerWindow::OnDrag(Platform::PointerEventData& data) {
  // Holding the model stops any earlier spin, which would otherwise add to the drag. One unit of
  // pointer movement turns it by one degree, with the sign reversed.
  angularVelocity_ = 0.0f;
  RotateModel(-data.Delta().x);
}

void AvatarCustomizerWindow::OnEndDrag(Platform::PointerEventData& data) {
  const float dt = Platform::Time::DeltaTime();
  // Converts the last movement to speed per second, so the spin goes on at the pace of the drag:
  // 12 units in 0.02 s give 600. A frame time of zero would divide by zero and gives no spin
  // instead.
  angularVelocity_ = dt > 0.0f ? data.Delta().x / dt : 0.0f;
}

void AvatarCustomizerWindow::RotateModel(float degrees) {
  if (avatarModel_) avatarModel_->Transform()->Rotate(Platform::Vector3(0, 1, 0), degrees);
}

void AvatarCustomizerWindow::BuildList(AvatarPart category) {
  currentCategory_ = category;
  for (const auto& item : items_) {
    if (!item) continue;
    // Out of the panel's layout at once: the destroy takes effect only at the frame's end.
    item->GameObject()->SetActive(false);
    Platform::Object::Destroy(item->GameObject());
  }
  // Cleared before the checks below, so an early return leaves an empty list and no references to
  // destroyed buttons.
  items_.clear();
  if (!controller_ || !controller_->Hierarchy() || !_partItemTemplate) return;
  const auto& parts = controller_->Hierarchy()->PartsCustomizations;
  if (!parts) return;
  const auto model = Model();
  for (const Platform::Ref<AvatarPartDescription>& description : parts->Assets()) {
    if (!description || description->Part() != category) continue;
    auto button = Quarn::Engine::EngineUtil::Clone(_partItemTemplate, _customizationPanel);
    button->Initialize(description);
    // With no model the part counts as Blocked, and the test below then gives it the inactive
    // click sound.
    button->SetState(model ? model->GetPartState(description->PartName()) : PartState::Blocked);
    if (const auto clickable = button->Button()) {
      const Platform::Ref<AvatarCustomizerWindow> self(this);
      // Decided once, when the button is built. A part that becomes assignable later keeps the
      // inactive handler until the list is built again.
      if (model && model->IsPartAssignable(description->PartName())) {
        clickable->OnClick().AddListener([self, description, button] {
          if (self) self->OnItemClicked(description, button);
        });
      } else {
        clickable->OnClick().AddListener([self] {
          if (self) PlayOnce(self->Sounds.NotActiveItemClickSound);
        });
      }
    }
    if (IsWorn(description)) button->Select();
    items_.push_back(button);
  }
}

bool AvatarCustomizerWindow::IsWorn(const Platform::Ref<AvatarPartDescription>& description) const {
  if (!controller_ || !controller_->Avatar() || !description) return false;
  // Asks the customizer for the part kind's records and compares description references, so the
  // answer follows the avatar itself and not a button's selected flag.
  for (const auto& record :
       controller_->CustomizerController().GetCustomPartChangeInfos(description->Part()))
    if (record->PartDescription() == description) return true;
  return false;
}

void AvatarCustomizerWindow::OnItemClicked(const Platform::Ref<AvatarPartDescription>& description,
                                           const Platform::Ref<AvatarCustomizerPartItem>& button) {
  PlayOnce(Sounds.ActiveItemClickSound);
  if (!controller_ || !description) return;
  // A click on a worn part takes it off. Here the button is deselected directly and the method
  // ends without ApplyCustomization.
  if (IsWorn(description)) {
    controller_->CustomizerController().ClearCustomization(description->Part(), true);
    if (button) button->Deselect();
    controller_->ResetDirty();
    return;
  }
  // Must run before ApplyCustomization: IsWorn reads the avatar's current records, and once the
  // new part is on, the old one may no longer count as worn. The clicked button is not selected
  // here; OnPartSelected does that.
  for (const auto& shown : items_)
    if (shown && shown->PartDescription() && IsWorn(shown->PartDescription())) shown->Deselect();
  controller_->ApplyCustomization(description->Part(), description);
}

void AvatarCustomizerWindow::OnPartSelected(
    AvatarPart category, const Platform::Ref<AvatarPartDescription>& description) {
  const auto entry =
      std::find_if(_categories.begin(), _categories.end(),
                   [category](const auto& c) { return c && c->AvatarPart == category; });
  if (entry == _categories.end()) {
    // The template lacks the part kind's toggle: its sign is skipped, the rest goes on.
    Quarn::LogUtil::LogError(
        Base::Format("[AvatarCustomizerWindow] No category toggle for {0}", ToString(category)));
  } else if ((*entry)->NewItemSign) {
    (*entry)->NewItemSign->SetActive(HasNewItemsInCategory(category));
  }
  // The sign above is refreshed for whichever category changed, but the buttons on show belong to
  // currentCategory_ alone.
  if (category != currentCategory_) return;
  for (const auto& shown : items_)
    if (shown) shown->Deselect();
  // A null description means nothing is selected, so the buttons stay deselected.
  if (!description) return;
  for (const auto& shown : items_) {
    if (shown && shown->PartDescription() == description) {
      shown->Select();
      // Moves a button from OpenedNew to Opened, which hides its mark and gives it the plain open
      // sprite when it is later deselected.
      shown->SetState(PartState::Opened);
      break;
    }
  }
}

// True at the first OpenedNew part of this kind. With no controller, hierarchy, part list or model
// it is false, so the sign stays hidden.
bool AvatarCustomizerWindow::HasNewItemsInCategory(AvatarPart part) const {
  if (!controller_ || !controller_->Hierarchy() || !controller_->Hierarchy()->PartsCustomizations)
    return false;
  const auto model = controller_->Model();
  if (!model) return false;
  for (const Platform::Ref<AvatarPartDescription>& description :
       controller_->Hierarchy()->PartsCustomizations->Assets())
    if (description && description->Part() == part &&
        model->GetPartState(description->PartName()) == PartState::OpenedNew)
      return true;
  return false;
}

void AvatarCustomizerWindow::OnMagicRandomize() {
  PlayOnce(Sounds.MagicClickSound);
  if (controller_) controller_->MagicRandomize();
}

void AvatarCustomizerWindow::OnBackButtonClicked() {
  // Only reports the click, passing this window along; closing is left to the subscribers.
  onBackClicked_.Raise(Platform::Ref<AvatarCustomizerWindow>(this));
}

void AvatarCustomizerWindow::Dispose() {
  // Cleared first, so a handler that still runs before the object is gone finds no controller and
  // changes nothing on the avatar.
  controller_ = nullptr;
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  Platform::Object::Destroy(GameObject());
}

std::shared_ptr<CustomizationModel> AvatarCustomizerWindow::Model() {
  // The controller's model has priority and the game state's service is the fallback. The first
  // one found is kept, so a later change of controller does not replace it.
  if (!model_) model_ = controller_ ? controller_->Model() : nullptr;
  if (!model_) model_ = WordvaleGameState::GetService<CustomizationModel>();
  return model_;
}

}  // namespace Velmoor::App::Wordvale
