/*
 * Gives each bathroom activity its shared plumbing, so that a derived class supplies only what is
 * particular to it. The owner passes in a context, listens to Completed, and asks for hints or
 * disposal through the controller interface; the base checks the state and hands over to
 * OnPlayHint and OnDispose. The derived class calls Complete when its work is finished, and from
 * then on hints are refused.
 */
#pragma once
// BathroomActivityBase<THierarchy>: the base of the bathroom's care activities (hair, cream,
// spray, cotton swabs, cutting). It carries the activity's context, completes once, and offers
// a hint only while the activity is in play and not yet completed.

#include <memory>
#include <type_traits>

#include "base/Event.h"
#include "english/locations/bathroom/BathroomActivityHierarchy.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

// A declaration is enough for holding a shared_ptr; an activity that calls the avatar must include
// its header.
class AvatarController;

template <class TActivityHierarchy>
struct BathroomActivityBaseContext {
  // Turns a wrong hierarchy type into a readable compile error.
  static_assert(std::is_base_of_v<BathroomActivityHierarchy, TActivityHierarchy>,
                "an activity's hierarchy is a bathroom activity hierarchy");

  BathroomActivityBaseContext(Platform::Ref<TActivityHierarchy> hierarchy,
                              std::shared_ptr<AvatarController> avatar,
                              std::shared_ptr<BathroomHintController> hintController,
                              Platform::Ref<App::Wordvale::BathroomDescription> bathroomDescription)
      : Hierarchy(std::move(hierarchy)),
        Avatar(std::move(avatar)),
        HintController(std::move(hintController)),
        BathroomDescription(std::move(bathroomDescription)) {}

  Platform::Ref<TActivityHierarchy> Hierarchy;
  std::shared_ptr<AvatarController> Avatar;
  std::shared_ptr<BathroomHintController> HintController;
  // The member shares its type's name, so the type is written with its namespace; inside the
  // struct the bare name means the member.
  Platform::Ref<App::Wordvale::BathroomDescription> BathroomDescription;
};

template <class TActivityHierarchy>
class BathroomActivityBase : public IBathroomActivityController {
 public:
  using Context = BathroomActivityBaseContext<TActivityHierarchy>;

  explicit BathroomActivityBase(Context context) : context_(std::move(context)) {}
  ~BathroomActivityBase() override = default;
  BathroomActivityBase(const BathroomActivityBase&) = delete;
  BathroomActivityBase& operator=(const BathroomActivityBase&) = delete;

  Base::Event<>& Completed() override { return completed_; }
  bool IsCompleted() const override { return isCompleted_; }
  bool HasHint() const override { return !isCompleted_ && HierarchyEnabled(); }
  // Checks again instead of relying on an earlier HasHint, since the activity may have completed
  // or been disabled in between. False means that OnPlayHint was not called.
  bool PlayHint() override {
    if (isCompleted_ || !HierarchyEnabled()) return false;
    OnPlayHint();
    return true;
  }
  // The destructor does not call this, so the owner has to, and each call reaches OnDispose.
  // Disposing does not raise Completed.
  void Dispose() override { OnDispose(); }

  const Platform::Ref<TActivityHierarchy>& Hierarchy() const { return context_.Hierarchy; }
  const std::shared_ptr<AvatarController>& Avatar() const { return context_.Avatar; }
  const std::shared_ptr<BathroomHintController>& HintController() const {
    return context_.HintController;
  }
  const Platform::Ref<App::Wordvale::BathroomDescription>& BathroomDescription() const {
    return context_.BathroomDescription;
  }

 protected:
  void Complete() {
    // Set before the event, so a handler that asks IsCompleted or HasHint already sees the
    // activity as finished.
    isCompleted_ = true;
    completed_.Raise();
  }
  virtual void OnDispose() = 0;
  virtual void OnPlayHint() = 0;

 private:
  // A hierarchy that is gone is not in play.
  bool HierarchyEnabled() const { return context_.Hierarchy && context_.Hierarchy->Enabled(); }

  Base::Event<> completed_;
  bool isCompleted_ = false;
  Context context_;
};

}  // namespace Velmoor::App::Wordvale
