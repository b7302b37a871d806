/*
 * Opens a list of options as a copy of a template and turns a toggled item back into the chosen
 * value. SetupTemplate checks and prepares the template; Show copies it, makes an item for each
 * option, places the list and lays a blocker beneath it. An item's toggle leads through
 * ItemToggled and OnSelectItem to SetValue and Hide, while a click on the blocker goes straight to
 * Hide. The members dropdown_, items_ and blocker_ hold what is open. Hide fades the list and
 * destroys it later; OnDisable removes it at once.
 */
#include "platform/ui/controls/DropdownBase.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform {

namespace {
// Reuses a component already on the object, so preparing the same template twice adds no
// duplicates.
template <class T>
Ref<T> GetOrAddComponent(Platform::GameObject& object) {
  if (Ref<T> found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

// Mirrors the rect along one axis: pivot, position and anchors.
void FlipLayoutOnAxis(RectTransform& rect, int axis) {
  // With pivot y 1, anchors y 0 and position y 2, the result is pivot 0, anchors 1 and position
  // -2: a list hanging from the bottom edge now stands on the top edge.
  Vector2 pivot = rect.Pivot();
  pivot[axis] = 1.0f - pivot[axis];
  rect.SetPivot(pivot);
  Vector2 position = rect.AnchoredPosition();
  position[axis] = -position[axis];
  rect.SetAnchoredPosition(position);
  Vector2 anchorMin = rect.AnchorMin();
  Vector2 anchorMax = rect.AnchorMax();
  // Minimum and maximum trade places so that they stay in order: 0.2 to 0.5 becomes 0.5 to 0.8.
  // The old minimum is kept because the next line overwrites it.
  const float temp = anchorMin[axis];
  anchorMin[axis] = 1 - anchorMax[axis];
  anchorMax[axis] = 1 - temp;
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
}
}  // namespace

// ---- DropdownItem -------------------------------------------------------------------------------

void DropdownItem::OnPointerEnter(PointerEventData&) {
  if (Ref<EventSystem> system = EventSystem::Current()) system->SetSelectedGameObject(GameObject());
}

void DropdownItem::OnCancel(BaseEventData&) {
  // Found by walking up the hierarchy, which works because Show puts the list under the template's
  // own parent, inside the drop-down.
  if (Ref<DropdownBase> dropdown = GetComponentInParent<DropdownBase>()) dropdown->Hide();
}

// ---- options and value --------------------------------------------------------------------------

void DropdownBase::SetTemplate(Ref<RectTransform> value) {
  template_ = value;
  // Makes the next Show check and prepare the new template; a list already open stays as it is.
  validTemplate_ = false;
}

void DropdownBase::SetCaptionImage(Ref<Platform::Image> image) {
  captionImage_ = image;
  RefreshShownValue();
}

void DropdownBase::SetItemImage(Ref<Platform::Image> image) {
  itemImage_ = image;
  validTemplate_ = false;
}

void DropdownBase::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void DropdownBase::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void DropdownBase::AddOptions(const std::vector<std::string>& options) {
  for (const std::string& text : options) options_.emplace_back(text);
  RefreshShownValue();
}

void DropdownBase::AddOptions(const std::vector<Ref<Sprite>>& options) {
  for (const Ref<Sprite>& image : options) options_.emplace_back(image);
  RefreshShownValue();
}

void DropdownBase::ClearOptions() {
  options_.clear();
  // Written directly rather than through Set, so onValueChanged is not invoked.
  value_ = 0;
  RefreshShownValue();
}

int DropdownBase::Normalize(int value) const {
  // Needs at least one option: with none the upper bound would be -1, below the lower one, which
  // std::clamp does not allow. The callers here test for that first.
  return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void DropdownBase::Set(int value, bool sendCallback) {
  if (value == value_ || options_.empty()) return;
  value_ = Normalize(value);
  RefreshShownValue();
  // Comes last, so that listeners find the value stored and the caption already refreshed.
  if (sendCallback) onValueChanged_.Invoke(value_);
}

std::string DropdownBase::CaptionFor() const {
  if (options_.empty()) return {};
  return options_[static_cast<std::size_t>(Normalize(value_))].text;
}

void DropdownBase::RefreshShownValue() {
  if (Ref<Graphic> caption = CaptionTextGraphic()) SetLabelText(*caption, CaptionFor());
  if (Platform::Image* image = captionImage_.Get()) {
    image->SetSprite(
        options_.empty() ? nullptr : options_[static_cast<std::size_t>(Normalize(value_))].image);
    image->SetEnabled(static_cast<bool>(image->Sprite()));
  }
}

// ---- life cycle ---------------------------------------------------------------------------------

void DropdownBase::Awake() {
  Selectable::Awake();
  if (Platform::Image* image = captionImage_.Get())
    image->SetEnabled(static_cast<bool>(image->Sprite()));
  // The template is only a model to copy, so it stays hidden outside SetupTemplate and Show.
  if (template_) template_->GameObject()->SetActive(false);
}

void DropdownBase::Start() {
  Selectable::Start();
  RefreshShownValue();
}

void DropdownBase::OnDisable() {
  // Hide would not do here, since it leaves the destruction to a coroutine that it starts only
  // while the component is active.
  ImmediateDestroyDropdownList();
  if (blocker_) Object::Destroy(blocker_);
  blocker_ = nullptr;
  Selectable::OnDisable();
}

void DropdownBase::OnPointerClick(PointerEventData&) { Show(); }
void DropdownBase::OnSubmit(BaseEventData&) { Show(); }
void DropdownBase::OnCancel(BaseEventData&) { Hide(); }

// ---- the list -----------------------------------------------------------------------------------

bool DropdownBase::SetupTemplate() {
  // Stays false on the failing returns, so the next Show checks the template again.
  validTemplate_ = false;
  if (!template_) {
    Debug::LogError(
        "The dropdown template is not assigned. The template needs to be assigned and must have a "
        "child GameObject with a Toggle component serving as the item.",
        this);
    return false;
  }
  Ref<Platform::GameObject> templateGo = template_->GameObject();
  // Switched on for the search and set-up; both later returns switch it off again.
  templateGo->SetActive(true);
  Ref<Toggle> itemToggle = template_->GetComponentInChildren<Toggle>();
  const char* problem = nullptr;
  Ref<Graphic> itemText = ItemTextGraphic();
  if (!itemToggle || itemToggle->Transform() == template_) {
    problem =
        "The dropdown template is not valid. The template must have a child GameObject with a "
        "Toggle component serving as the item.";
  } else if (!itemToggle->Transform()->Parent().As<RectTransform>()) {
    // Show measures and resizes the item's parent as the content rect, so it has to be a
    // RectTransform.
    problem =
        "The dropdown template is not valid. The child GameObject with a Toggle component (the "
        "item) must have a RectTransform on its parent.";
  } else if (itemText && !itemText->Transform()->IsChildOf(itemToggle->Transform())) {
    // Text outside the item would not be copied along with it. A drop-down without an item text
    // passes this test.
    problem =
        "The dropdown template is not valid. The Item Text must be on the item GameObject or "
        "children of it.";
  } else if (itemImage_ && !itemImage_->Transform()->IsChildOf(itemToggle->Transform())) {
    problem =
        "The dropdown template is not valid. The Item Image must be on the item GameObject or "
        "children of it.";
  }
  if (problem != nullptr) {
    Debug::LogError(problem, template_.Get());
    templateGo->SetActive(false);
    return false;
  }

  // Show reads these references from each copy of the item instead of searching its children.
  Ref<DropdownItem> item = GetOrAddComponent<DropdownItem>(*itemToggle->GameObject());
  item->text = itemText;
  item->image = itemImage_;
  item->toggle = itemToggle;
  item->rectTransform = itemToggle->Transform().As<RectTransform>();

  // The list draws above everything as a canvas of its own.
  Ref<Canvas> popupCanvas = GetOrAddComponent<Canvas>(*templateGo);
  popupCanvas->SetOverrideSorting(true);
  popupCanvas->SetSortingOrder(30000);
  GetOrAddComponent<GraphicRaycaster>(*templateGo);
  // Carries the alpha that the fades change; without a group they return without effect.
  GetOrAddComponent<CanvasGroup>(*templateGo);
  templateGo->SetActive(false);
  validTemplate_ = true;
  return true;
}

void DropdownBase::Show() {
  // dropdown_ stays set until the faded list is destroyed, so the list cannot be opened again
  // while it is still fading out.
  if (!IsActive() || !IsInteractable() || dropdown_) return;
  std::vector<Ref<Canvas>> canvases = GetComponentsInParent<Canvas>();
  if (canvases.empty()) return;
  Ref<Canvas> rootCanvas = canvases.back();
  for (const Ref<Canvas>& canvas : canvases)
    if (canvas->IsRootCanvas()) {
      rootCanvas = canvas;
      break;
    }
  if (!validTemplate_ && !SetupTemplate()) return;

  Ref<Platform::GameObject> templateGo = template_->GameObject();
  templateGo->SetActive(true);
  // Set before the copy is made, so that the list, and through it the blocker, sorts in the root
  // canvas's layer.
  templateGo->GetComponent<Canvas>()->SetSortingLayerID(rootCanvas->SortingLayerID());

  dropdown_ = Object::Instantiate(templateGo);
  dropdown_->SetName("Dropdown List");
  dropdown_->SetActive(true);
  Ref<RectTransform> dropdownRect = dropdown_->Transform().As<RectTransform>();
  dropdownRect->SetParent(template_->Parent(), false);

  Ref<DropdownItem> itemTemplate = dropdown_->GetComponentInChildren<DropdownItem>();
  Ref<RectTransform> contentRect = itemTemplate->rectTransform->Parent().As<RectTransform>();
  itemTemplate->GameObject()->SetActive(true);

  // The item's margins inside the content, and its size.
  const Rect contentArea = contentRect->Rect();
  const Rect itemArea = itemTemplate->rectTransform->Rect();
  const Vector3 itemLocal = itemTemplate->rectTransform->LocalPosition();
  // For a content rect from y -14 to 14 and an item from -10 to 10 at local y 0, offsetMin.y is 4
  // and offsetMax.y is -4: a margin of 4 at each end.
  const Vector2 offsetMin = itemArea.Min() - contentArea.Min() + Vector2(itemLocal.x, itemLocal.y);
  const Vector2 offsetMax = itemArea.Max() - contentArea.Max() + Vector2(itemLocal.x, itemLocal.y);
  const Vector2 itemSize = itemArea.Size();

  items_.clear();
  Ref<DropdownBase> self(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const OptionData& data = options_[i];
    Ref<DropdownItem> item = Object::Instantiate(itemTemplate);
    // Goes in after the item template. With that as the only earlier child, option 0 has sibling
    // index 1, which is what ItemToggled counts on.
    item->rectTransform->SetParent(itemTemplate->rectTransform->Parent(), false);
    item->GameObject()->SetActive(true);
    item->GameObject()->SetName("Item " + std::to_string(items_.size()) +
                                (data.text.empty() ? std::string() : ": " + data.text));
    if (Toggle* toggle = item->toggle.Get()) toggle->SetIsOn(false);
    if (Graphic* text = item->text.Get()) SetLabelText(*text, data.text);
    if (Platform::Image* image = item->image.Get()) {
      image->SetSprite(data.image);
      image->SetEnabled(static_cast<bool>(image->Sprite()));
    }
    items_.push_back(item);
    Ref<Toggle> toggle = item->toggle;
    if (!toggle) continue;
    // Set before the listener is added; the other way round, marking the chosen item would itself
    // count as a pick and hide the list.
    toggle->SetIsOn(IsChosen(static_cast<int>(i)));
    toggle->OnValueChanged().AddListener([self, toggle](bool) {
      if (DropdownBase* dropdown = self.Get()) dropdown->ItemToggled(toggle);
    });
    if (toggle->IsOn()) toggle->Select();
  }

  // Stack the items from the top and fit the content (and the list, when shorter) to them.
  const float count = static_cast<float>(items_.size());
  Vector2 sizeDelta = contentRect->SizeDelta();
  // Three items of height 20 with the margins 4 and -4 give 60 + 4 + 4 = 68.
  sizeDelta.y = itemSize.y * count + offsetMin.y - offsetMax.y;
  contentRect->SetSizeDelta(sizeDelta);
  // A list 150 high around content of 68 loses the spare 82; one shorter than its content keeps
  // its height.
  const float extraSpace = dropdownRect->Rect().Height() - contentRect->Rect().Height();
  if (extraSpace > 0)
    dropdownRect->SetSizeDelta(
        Vector2(dropdownRect->SizeDelta().x, dropdownRect->SizeDelta().y - extraSpace));

  // A list that would leave the root canvas opens the other way (above instead of below).
  if (Ref<RectTransform> rootRect = rootCanvas->Transform().As<RectTransform>()) {
    const std::array<Vector3, 4> corners = dropdownRect->GetWorldCorners();
    const Rect rootArea = rootRect->Rect();
    for (int axis = 0; axis < 2; ++axis) {
      bool outside = false;
      for (const Vector3& world : corners) {
        // The corners are brought into the root canvas's local space, the space rootArea is
        // measured in.
        const Vector3 corner = rootRect->InverseTransformPoint(world);
        const float c = axis == 0 ? corner.x : corner.y;
        const float min = rootArea.Min()[axis];
        const float max = rootArea.Max()[axis];
        // The approximate comparison keeps rounding from flipping a list that just touches the
        // edge.
        if ((c < min && !Mathf::Approximately(c, min)) ||
            (c > max && !Mathf::Approximately(c, max))) {
          outside = true;
          break;
        }
      }
      // Each axis flips at most once and the result is not tested again, so a list that fits on
      // neither side stays mirrored.
      if (outside) FlipLayoutOnAxis(*dropdownRect, axis);
    }
  }

  for (std::size_t i = 0; i < items_.size(); ++i) {
    RectTransform& itemRect = *items_[i]->rectTransform;
    // Anchored to the bottom of the content, so that the positions below count upwards from its
    // lower edge.
    itemRect.SetAnchorMin(Vector2(itemRect.AnchorMin().x, 0));
    itemRect.SetAnchorMax(Vector2(itemRect.AnchorMax().x, 0));
    // The first option gets the highest place: with three items of height 20, a margin of 4 and
    // pivot 0.5, item 0 lies at 4 + 40 + 10 = 54 and item 2 at 14.
    itemRect.SetAnchoredPosition(Vector2(itemRect.AnchoredPosition().x,
                                         offsetMin.y +
                                             itemSize.y * (count - 1 - static_cast<float>(i)) +
                                             itemSize.y * itemRect.Pivot().y));
    itemRect.SetSizeDelta(Vector2(itemRect.SizeDelta().x, itemSize.y));
  }

  AlphaFadeList(alphaFadeSpeed_, 0.0f, 1.0f);
  templateGo->SetActive(false);
  // Hidden rather than destroyed, because it has to keep its place as first child for the index in
  // ItemToggled.
  itemTemplate->GameObject()->SetActive(false);
  blocker_ = CreateBlocker(rootCanvas);
}

// Lays an invisible button over the whole root canvas, so that a click outside the list hides it.
// The list must be open, as its sorting layer and order are read here; an order of 30000 puts the
// blocker at 29999, just beneath.
Ref<Platform::GameObject> DropdownBase::CreateBlocker(const Ref<Canvas>& rootCanvas) {
  Ref<Platform::GameObject> blocker = Platform::GameObject::Create("Blocker", true);
  Ref<RectTransform> rect = blocker->Transform().As<RectTransform>();
  rect->SetParent(rootCanvas->Transform(), false);
  // Anchors from 0 to 1 with a size delta of 0 make the rect exactly as large as the canvas, also
  // when that is resized.
  rect->SetAnchorMin(Vector2::Zero());
  rect->SetAnchorMax(Vector2::One());
  rect->SetSizeDelta(Vector2::Zero());

  Ref<Canvas> canvas = blocker->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  Ref<Canvas> listCanvas = dropdown_->GetComponent<Canvas>();
  canvas->SetSortingLayerID(listCanvas->SortingLayerID());
  canvas->SetSortingOrder(listCanvas->SortingOrder() - 1);
  blocker->AddComponent<GraphicRaycaster>();
  Ref<Platform::Image> image = blocker->AddComponent<Platform::Image>();
  image->SetColor(Color::Clear());
  Ref<Button> button = blocker->AddComponent<Button>();
  Ref<DropdownBase> self(this);
  button->OnClick().AddListener([self] {
    if (DropdownBase* dropdown = self.Get()) dropdown->Hide();
  });
  return blocker;
}

// Runs whether the toggle went on or off, since the listener ignores the new state. Clicking the
// item already chosen, which switches it off, therefore still counts as choosing it.
void DropdownBase::ItemToggled(const Ref<Toggle>& toggle) {
  if (!toggle) return;
  Ref<Platform::Transform> item = toggle->Transform();
  Ref<Platform::Transform> parent = item->Parent();
  if (!parent) return;
  // The first child is the item template.
  const int index = item->GetSiblingIndex() - 1;
  if (index < 0) return;
  OnSelectItem(index);
}

void DropdownBase::OnSelectItem(int index) {
  // Whatever the click did to the item's toggle, the chosen item is on.
  if (index >= 0 && static_cast<std::size_t>(index) < items_.size())
    if (Toggle* toggle = items_[static_cast<std::size_t>(index)]->toggle.Get();
        toggle != nullptr && !toggle->IsOn()) {
      // A notifying change would call ItemToggled again from within this one.
      toggle->SetIsOnWithoutNotify(true);
    }
  SetValue(index);
  Hide();
}

void DropdownBase::Hide() {
  if (dropdown_) {
    AlphaFadeList(alphaFadeSpeed_, 0.0f);
    // Waits as long as the fade lasts, so the list is destroyed once it is transparent.
    if (IsActive()) StartCoroutine(DelayedDestroyDropdownList(alphaFadeSpeed_));
  }
  // Goes at once, without waiting for the fade, so that clicks reach what lies under it.
  if (blocker_) Object::Destroy(blocker_);
  blocker_ = nullptr;
  // Moves the selection back to the drop-down, away from an item about to be destroyed.
  Select();
}

void DropdownBase::AlphaFadeList(float duration, float alpha) {
  if (!dropdown_) return;
  Ref<CanvasGroup> group = dropdown_->GetComponent<CanvasGroup>();
  if (!group) return;
  // Starts at the present alpha, so hiding a list that has only reached 0.4 continues from there
  // without a jump.
  AlphaFadeList(duration, group->Alpha(), alpha);
}

void DropdownBase::AlphaFadeList(float duration, float start, float end) {
  if (end == start || !dropdown_) return;
  // Two fades at once would both write the alpha every frame.
  if (fade_) StopCoroutine(fade_);
  Ref<CanvasGroup> group = dropdown_->GetComponent<CanvasGroup>();
  if (!group) return;
  if (duration <= 0 || !GameObject()->ActiveInHierarchy()) {
    group->SetAlpha(end);
    return;
  }
  fade_ = StartCoroutine(Fade(duration, start, end));
}

Routine DropdownBase::Fade(float duration, float start, float end) {
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::UnscaledDeltaTime();
    // The list may have been destroyed during the wait for the last frame, so it is tested on each
    // round.
    if (!dropdown_) co_return;
    // With a duration of 0.15 and frames of 0.1 the second round has elapsed 0.2; the clamp holds
    // the ratio at 1.
    if (Ref<CanvasGroup> group = dropdown_->GetComponent<CanvasGroup>())
      group->SetAlpha(Mathf::Lerp(start, end, Mathf::Clamp01(elapsed / duration)));
    co_await NextFrame{};
  }
  if (dropdown_)
    if (Ref<CanvasGroup> group = dropdown_->GetComponent<CanvasGroup>()) group->SetAlpha(end);
}

Routine DropdownBase::DelayedDestroyDropdownList(float delay) {
  // Real seconds match the unscaled time used by Fade, so both end together whatever the time
  // scale.
  co_await WaitRealSeconds{delay};
  ImmediateDestroyDropdownList();
}

void DropdownBase::ImmediateDestroyDropdownList() {
  // Works with nothing open too, so OnDisable and a delayed call may both come here.
  items_.clear();
  if (dropdown_) Object::Destroy(dropdown_);
  dropdown_ = nullptr;
}

}  // namespace Platform
