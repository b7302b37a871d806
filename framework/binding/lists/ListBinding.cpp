/*
 * Maintains elements_, a row of item views meant to run parallel to the list, and
 * builtCachedElements_, the elements of the last full build. Awake has to run first, as it finds
 * the generator and the content that view creation uses. A full build goes through RebuildList
 * and, without an overriding generator, Clear and AddItem; single list events patch elements_
 * directly and leave the snapshot alone. Views from AddItem and SetItem alike come out of
 * InstantiateElement, which picks the view, sets its target, switches it on and raises the
 * creation events.
 */
#include "framework/binding/lists/ListBinding.h"

#include <algorithm>
#include <string>

#include "base/Errors.h"
#include "framework/binding/lists/ListElementSourceAndContextBehaviour.h"
#include "framework/binding/lists/detail/ListElements.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TransformUtil.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutElement.h"

namespace UIBinding::Lists {

namespace {

using Quarn::Engine::EngineUtil;

// The binding context of the object as a scripted component (none when it has no context).
ItemView ContextOf(const Platform::Ref<Platform::GameObject>& object) {
  if (!object) return nullptr;
  Platform::Ref<Base::IBindingContext> context = object->GetComponent<Base::IBindingContext>();
  if (!context) return nullptr;
  auto* script = dynamic_cast<Platform::MonoBehaviour*>(context.Get());
  if (script == nullptr) {
    throw ::Base::InvalidCastException("The binding context of " + object->Name() +
                                       " is not a scripted component.");
  }
  return ItemView(script);
}

void CheckEntry(std::int32_t index, std::size_t count) {
  if (index < 0 || static_cast<std::size_t>(index) >= count) {
    throw ::Base::ArgumentOutOfRangeException(
        "index", "No item view at index " + std::to_string(index) + ".");
  }
}

}  // namespace

Platform::Ref<Platform::RectTransform> ListBinding::GetContent() const {
  if (Platform::Ref<Platform::ScrollRect> scroll = GetComponent<Platform::ScrollRect>()) {
    if (Platform::Ref<Platform::RectTransform> content = scroll->Content()) return content;
  }
  return Transform().As<Platform::RectTransform>();
}

void ListBinding::Awake() {
  ListBindingBase::Awake();
  itemGenerator_ = GetComponent<IListBindingItemGenerator>();
  content_ = GetContent();
  IListBindingItemGenerator* generator = itemGenerator_.Get();
  // Generator and content are stored before this early return, because InstantiateElement needs
  // them even when the children are left alone.
  if ((generator != nullptr && !generator->TurnOffContentChildrenOnAwake()) || !content_) return;
  for (const Platform::Ref<Platform::Transform>& child :
       Quarn::Engine::TransformUtil::GetChildren(content_)) {
    if (Platform::Ref<Platform::LayoutElement> layout =
            child->GetComponent<Platform::LayoutElement>()) {
      if (layout->IgnoreLayout()) continue;
    }
    const Platform::Ref<Platform::GameObject> object = child->GameObject();
    // The generator is asked about a child only when a template is set; without one the remaining
    // children are merely switched off, so its templates survive either way.
    if (elementTemplate_ && object != elementTemplate_) {
      const ::Base::Reflection::Type* type =
          generator != nullptr ? generator->GetBindingTargetTypeForTemplate(object) : nullptr;
      if (type != nullptr) {
        object->SetActive(false);
      } else if (!doNotDestroyExistingItems_) {
        EngineUtil::DestroyWithGameObject(child);
      }
    } else {
      object->SetActive(false);
    }
  }
}

void ListBinding::OnUpdateValue() {
  IListProperty* list = Property();
  if (list == nullptr || SnapshotMatches(*list)) return;
  RebuildList();
}

bool ListBinding::SnapshotMatches(const IListProperty& list) const {
  // No snapshot counts as a mismatch, so the first update builds, and so does one after Clear or
  // after a generator's Rebuild returned none.
  if (!builtCachedElements_ ||
      builtCachedElements_->size() != static_cast<std::size_t>(list.Count())) {
    // List events do not refresh the snapshot: after a build of three elements and one addition
    // the sizes are 3 and 4, so the next value update rebuilds.
    return false;
  }
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    if (!((*builtCachedElements_)[static_cast<std::size_t>(i)] == list.GetAt(i))) return false;
  }
  return true;
}

void ListBinding::RebuildList() {
  IListProperty* list = Property();
  if (list == nullptr) return;
  if (IListBindingItemGenerator* generator = ItemGenerator();
      generator != nullptr && generator->IsOverridingRebuild()) {
    // Clear is not called on this path, so the present entries stay available to the generator,
    // which can reuse them through SetItem and cut the rest with TruncateItems.
    builtCachedElements_ = generator->Rebuild();
    return;
  }
  Clear();
  ElementSnapshot snapshot;
  snapshot.reserve(static_cast<std::size_t>(list->Count()));
  for (std::int32_t i = 0; i < list->Count(); ++i) snapshot.push_back(list->GetAt(i));
  // Stored after Clear, which would reset it, and before the first view is made, so creation
  // listeners can already read it. The loop below runs over the local copy and is not disturbed if
  // a listener changes the list.
  builtCachedElements_ = snapshot;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(snapshot.size()); ++i) {
    AddItem(snapshot[static_cast<std::size_t>(i)], i);
  }
}

void ListBinding::Clear() {
  // The entries are emptied before the first view is destroyed, so code reached from the
  // destruction finds no dying views in Items().
  const std::vector<ItemView> views = std::move(elements_);
  elements_.clear();
  builtCachedElements_.reset();
  for (const ItemView& view : views) DestroyElement(view);
}

ItemView ListBinding::AddItem(const ::Base::Any& element, std::int32_t index) {
  ItemView view = InstantiateElement(element, index);
  // An empty view is stored as well, so that entry indexes keep matching list indexes. The
  // creation events have already run by now, so their listeners do not find the new view in
  // Items() yet.
  elements_.push_back(view);
  return view;
}

ItemView ListBinding::SetItem(const ::Base::Any& element, std::int32_t index, std::int32_t entry) {
  // The entry may equal the size: with three entries 0 to 3 are accepted, and 3 appends.
  if (entry < 0 || static_cast<std::size_t>(entry) > elements_.size()) {
    throw ::Base::ArgumentOutOfRangeException("entry");
  }
  ItemView view = InstantiateElement(element, index);
  if (static_cast<std::size_t>(entry) == elements_.size()) {
    elements_.push_back(view);
  } else {
    elements_[static_cast<std::size_t>(entry)] = view;
  }
  return view;
}

void ListBinding::TruncateItems(std::int32_t count) {
  // A negative count is taken as 0 and drops all entries. With five entries and a count of 3,
  // entry 4 goes first, then entry 3.
  const std::size_t keep = static_cast<std::size_t>(std::max(count, 0));
  while (elements_.size() > keep) {
    const ItemView view = elements_.back();
    elements_.pop_back();
    // A view that another entry still shows stays on.
    if (view && std::find(elements_.begin(), elements_.end(), view) == elements_.end()) {
      view->GameObject()->SetActive(false);
    }
  }
}

ItemView ListBinding::InstantiateElement(const ::Base::Any& element, std::int32_t index) {
  ItemView view = detail::AsScript(element);
  if (!view) {
    // A generator takes precedence over the template even when it returns no object; the template
    // is not a fallback for it.
    if (IListBindingItemGenerator* generator = ItemGenerator()) {
      view = ContextOf(generator->GetNotActiveObjectForItem(element, content_, index));
    } else if (elementTemplate_) {
      view = ContextOf(EngineUtil::CloneAsNotActive(elementTemplate_, content_));
    }
  }
  if (view) {
    // The target is set before the object is switched on, so a view that was inactive until now
    // starts with its element in place. An element that is not a source leaves the context's
    // target unchanged.
    if (Base::BinditRef source = detail::AsBindit(element)) {
      if (auto* context = dynamic_cast<Base::IBindingContext*>(view.Get());
          context != nullptr && context->IsTargetSettable()) {
        context->SetTarget(source);
      }
    }
    view->GameObject()->SetActive(true);
  }
  // Raised even when no view could be made, so listeners must be ready for an empty view.
  onCreateElement_.Invoke(Platform::Ref<ListBinding>(this), element, view);
  OnItemCreated.Raise(*this, element, view);
  return view;
}

void ListBinding::DestroyElement(const ItemView& view) {
  // For an element that serves as its own view this destroys the element's scene object too.
  if (view) EngineUtil::DestroyWithGameObject(view);
}

ItemView ListBinding::OnElementAdded(const ::Base::Any& element) {
  return AddItem(element, static_cast<std::int32_t>(elements_.size()));
}

void ListBinding::ElementRemoveHandler(std::int32_t index, const ::Base::Any& element) {
  (void)element;
  // Unlike a change or a move, a removal without a matching entry is ignored.
  if (index < 0 || static_cast<std::size_t>(index) >= elements_.size()) return;
  const ItemView view = elements_[static_cast<std::size_t>(index)];
  elements_.erase(elements_.begin() + index);
  DestroyElement(view);
}

void ListBinding::ElementChangeHandler(std::int32_t index, const ::Base::Any& element) {
  CheckEntry(index, elements_.size());
  const ItemView& view = elements_[static_cast<std::size_t>(index)];
  auto* context = dynamic_cast<Base::IBindingContext*>(view.Get());
  if (context == nullptr || !context->IsTargetSettable()) return;
  // The existing view is pointed at the new element in place, so neither creation event is raised.
  if (Base::BinditRef source = detail::AsBindit(element)) context->SetTarget(source);
}

void ListBinding::ElementMoveHandler(std::int32_t index, std::int32_t newIndex) {
  MoveElement(index, newIndex);
}

void ListBinding::MoveElement(std::int32_t index, std::int32_t newIndex) {
  CheckEntry(index, elements_.size());
  CheckEntry(newIndex, elements_.size());
  ItemView view = elements_[static_cast<std::size_t>(index)];
  elements_.erase(elements_.begin() + index);
  // The new index is the position after the removal: moving 1 to 3 in A, B, C, D first gives A, C,
  // D and then A, C, D, B. The check against the full size keeps it at most one past the shortened
  // row.
  elements_.insert(elements_.begin() + newIndex, view);
  view->Transform()->SetSiblingIndex(newIndex);
}

void ListBinding::FullReorderHandler() {
  std::vector<ListElementSourceAndContextBehaviour*> ordered;
  ordered.reserve(elements_.size());
  for (const ItemView& view : elements_) {
    auto* item = dynamic_cast<ListElementSourceAndContextBehaviour*>(view.Get());
    if (item == nullptr) {
      // Thrown before elements_ is touched, so a failed reorder leaves the entries in their old
      // order.
      throw ::Base::InvalidOperationException("Failed to compare two elements in the array.");
    }
    ordered.push_back(item);
  }
  // The order comes from the items' own comparison, not from the list; items that compare equal
  // keep their present order.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* a, const auto* b) { return *a < *b; });
  for (std::size_t i = 0; i < ordered.size(); ++i) elements_[i] = ItemView(ordered[i]);
  const IListProperty* list = Property();
  const std::size_t count =
      std::min(elements_.size(), static_cast<std::size_t>(list == nullptr ? 0 : list->Count()));
  // Working from the lowest index up means that placing a view does not shift those already
  // placed.
  for (std::size_t i = 0; i < count; ++i) {
    elements_[i]->Transform()->SetSiblingIndex(static_cast<int>(i));
  }
}

// A reset skips the snapshot comparison and rebuilds even if the list holds the same elements.
void ListBinding::FullResetHandler() { RebuildList(); }

}  // namespace UIBinding::Lists
