/*
 * Connects an item view to its list element: property lookups are answered by the element on show,
 * and pointer and click input is passed on to it. Property lookups fall back to defaultData_, but
 * clicks need an element set by Init.
 */
#include "framework/binding/lists/ListElementSourceAndContextBehaviour.h"

namespace UIBinding::Lists {

// The element is stored and linked to this view before the hooks run, so OnDataChange and OnInit
// already see the new state. A null element is accepted: both hooks still run, and Shown falls
// back to defaultData_.
void ListElementSourceAndContextBehaviour::Init(std::shared_ptr<ListElementBindit> element) {
  data_ = std::move(element);
  if (data_) data_->SetGameObject(GameObject());
  OnDataChange(data_);
  OnInit();
}

std::shared_ptr<const Base::PropertyList> ListElementSourceAndContextBehaviour::GetProperties() {
  ListElementBindit* shown = Shown();
  return shown == nullptr ? nullptr : shown->GetProperties();
}

Base::PropertyPtr ListElementSourceAndContextBehaviour::GetProperty(const Base::PropertyID& id) {
  ListElementBindit* shown = Shown();
  return shown == nullptr ? nullptr : shown->GetProperty(id);
}

int ListElementSourceAndContextBehaviour::CompareTo(
    const ListElementSourceAndContextBehaviour& other) const {
  if (!data_ || !other.data_) return 0;
  return data_->CompareTo(*other.data_);
}

void ListElementSourceAndContextBehaviour::OnPointerEnter(Platform::PointerEventData& eventData) {
  (void)eventData;
  SetHovered(true);
}

void ListElementSourceAndContextBehaviour::OnPointerExit(Platform::PointerEventData& eventData) {
  (void)eventData;
  SetHovered(false);
}

void ListElementSourceAndContextBehaviour::OnDataChange(
    const std::shared_ptr<ListElementBindit>& element) {
  (void)element;
  // An override of OnDataChange that does not call this version leaves OnDataChanged unraised.
  OnDataChanged.Raise();
}

void ListElementSourceAndContextBehaviour::ButtonClickHandler() {
  if (data_) data_->Click();
}

void ListElementSourceAndContextBehaviour::SecondButtonClickHandler() {
  if (data_) data_->SecondClick();
}

void ListElementSourceAndContextBehaviour::OnDestroy() {
  if (data_) data_->OnViewDestroyed();
}

ListElementBindit* ListElementSourceAndContextBehaviour::Shown() const {
  return data_ ? data_.get() : defaultData_.get();
}

// Writes to both, unlike Shown, which picks one: if Init supplies an element while the pointer is
// over the view, the default is still cleared on exit.
void ListElementSourceAndContextBehaviour::SetHovered(bool value) {
  if (data_) data_->SetIsHovered(value);
  if (defaultData_) defaultData_->SetIsHovered(value);
}

}  // namespace UIBinding::Lists
