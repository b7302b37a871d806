/*
 * Builds the screen's three parts around one shared context and routes events between them: a date
 * edit goes to the users list, a chosen user to the outcomes list, a chosen or played outcome to
 * the detail. Because the context is shared, a flip of the production toggle reaches all three.
 * The constructors only store their arguments, so Initialize must run before HandleDateChanged,
 * which uses the users list made there.
 */
#include "english/review/RecognitionFailsViewController.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "english/review/OperationListController.h"
#include "english/review/RecognitionFailsOperationViewController.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "english/review/UserListController.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

RecognitionFailsViewController::RecognitionFailsViewController(
    Platform::Ref<RecognitionFailsView> view)
    : RecognitionFailsViewController(std::move(view), nullptr) {}

RecognitionFailsViewController::RecognitionFailsViewController(
    Platform::Ref<RecognitionFailsView> view, std::shared_ptr<RecognitionFailsViewContext> context)
    : view_(std::move(view)), context_(std::move(context)) {}

RecognitionFailsViewController::~RecognitionFailsViewController() = default;

void RecognitionFailsViewController::Initialize() {
  if (!context_) context_ = std::make_shared<RecognitionFailsViewContext>();
  selectedDate_ = Base::Format("{0:yyyy-MM-dd}", Base::DateTime::Now());
  // The handlers hold the controller weakly: it owns the lists whose events store them, so a
  // strong capture would form a cycle and keep it alive.
  const std::weak_ptr<RecognitionFailsViewController> weak = weak_from_this();
  if (view_->Date) {
    // Set silently and before the listener is added, as HandleDateChanged uses users_, which is
    // made further down.
    view_->Date->SetTextWithoutNotify(selectedDate_);
    view_->Date->OnValueChanged().AddListener([weak](const std::string& text) {
      if (const auto self = weak.lock()) self->HandleDateChanged(text);
    });
  }
  if (view_->UseProductionServer)
    view_->UseProductionServer->OnValueChanged().AddListener([weak](bool on) {
      if (const auto self = weak.lock()) self->context_->SetUseProductionServer(on);
    });
  const Platform::Ref<Platform::MonoBehaviour> runner(view_.Get());
  users_ = std::make_shared<UserListController>(view_->UserList, context_, runner);
  users_->Initialize();
  users_->ChangeDate(selectedDate_);
  users_->HandleOnLoadClick();
  users_->UserSelected.Subscribe([weak](const std::string& id, const std::string& date) {
    const auto self = weak.lock();
    if (!self) return;
    Quarn::LogUtil::Log("User selected " + id);
    // operations_ is made only below; the handler reads it when a user is selected, not when it
    // subscribes.
    self->operations_->ChangeUser(id, date);
  });
  operations_ = std::make_shared<OperationListController>(view_->operationList, context_, runner);
  operations_->Initialize();
  details_ = std::make_shared<RecognitionFailsOperationViewController>(view_->OperationView,
                                                                       context_, runner);
  operations_->OperationSelected.Subscribe([weak](const OperationRecord& record) {
    if (const auto self = weak.lock()) self->details_->ShowOperationInfo(record);
  });
  operations_->OperationPlayPressed.Subscribe([weak](const OperationRecord& record) {
    if (const auto self = weak.lock()) self->details_->PlayOperation(record);
  });
}

void RecognitionFailsViewController::HandleDateChanged(const std::string& text) {
  Quarn::LogUtil::Log("Date changed to " + text);
  selectedDate_ = text;
  // The date is handed over before the load is started, the same order as in Initialize.
  users_->ChangeDate(text);
  users_->HandleOnLoadClick();
}

}  // namespace Velmoor::App::Wordvale
