/*
 * Runs a modal dialog as a loop over driver actions. DoModal builds a state and a handle per
 * template control, lets OnInitDialog fill them, then RunModalLoop fetches an action, has
 * RefusalReason check it and passes it to Apply, which changes the state before Notify calls the
 * handlers. Handlers, OnOK and OnCancel can finish the dialog through EndDialog, which clears
 * running_. The states are owned by controls_; handles and bound members just point to them, so
 * CreateControls renews them together.
 */
#include "platform/ui/dialog.h"

#include <algorithm>
#include <utility>

#include "platform/sys/resources.h"
#include "platform/ui/action_check.h"
#include "platform/ui/basic_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog_driver.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/rich_edit.h"

namespace {

std::unique_ptr<CWnd> MakeHandle(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::CheckBox: return std::make_unique<CButton>();
    case ControlKind::Edit: return std::make_unique<CEdit>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ListView: return std::make_unique<CListCtrl>();
    case ControlKind::RichEdit: return std::make_unique<CRichEditCtrl>();
    case ControlKind::Static:
    case ControlKind::Picture: return std::make_unique<CStatic>();
    }
    return std::make_unique<CWnd>();
}

int TextChangeCode(const ControlState& control)
{
    return control.layout.kind == ControlKind::ComboBox ? CBN_EDITCHANGE : EN_CHANGE;
}

// A rich edit control reports changes only once ENM_CHANGE is in its event mask, which starts at
// 0.
bool ReportsTextChange(const ControlState& control)
{
    return control.layout.kind != ControlKind::RichEdit || (control.eventMask & ENM_CHANGE);
}

}  // namespace

CDialog::CDialog(int templateId) : templateId_(templateId) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    DialogDriver* driver = GetDialogDriver();
    if (!driver)
        return -1;
    if (!CreateControls()) {
        AfxMessageBox("Dialog " + std::to_string(templateId_) + " is not in the loaded resources.", MB_ICONERROR);
        return -1;
    }
    // Set before OnInitDialog so that an EndDialog call made there takes effect: the loop then
    // ends without asking for an action, and that result is kept.
    running_ = true;
    result_ = IDCANCEL;
    visible_ = true;
    OnInitDialog();
    RunModalLoop();
    running_ = false;
    // Fetched again because the driver may have been replaced or removed while the dialog ran.
    if (DialogDriver* ending = GetDialogDriver())
        ending->DialogEnded(*this);
    return result_;
}

bool CDialog::CreateControls()
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId_);
    if (!dialogTemplate)
        return false;
    // On a second DoModal, members are still bound to the previous run's states; they must be
    // detached before controls_.clear() destroys those.
    for (CWnd* member : boundMembers_)
        member->Attach(nullptr);
    boundMembers_.clear();
    handles_.clear();
    controls_.clear();
    caption_ = dialogTemplate->caption;
    for (const ControlTemplate& control : dialogTemplate->controls) {
        // Each state has its own allocation, so the pointers given to handles stay valid as the
        // vector grows.
        controls_.push_back(std::make_unique<ControlState>(control));
        handles_.push_back(MakeHandle(control.kind));
        handles_.back()->Attach(controls_.back().get());
    }
    return true;
}

void CDialog::RunModalLoop()
{
    while (running_) {
        DialogDriver* driver = GetDialogDriver();
        // Without a driver the action is EndOfInput, so the loop cancels and the code below can
        // use driver unchecked.
        const DialogAction action = driver ? driver->NextAction(*this) : DialogAction::EndOfInput();
        if (action.kind == DialogAction::Kind::EndOfInput) {
            EndDialog(IDCANCEL);
            return;
        }
        if (const auto reason = RefusalReason(*this, action)) {
            driver->ActionRefused(*this, action, *reason);
            continue;
        }
        Apply(action);
    }
}

// Expects an action that RefusalReason has accepted, since the control lookup and the item index
// are used unchecked. State changes before Notify, so handlers read the new values.
void CDialog::Apply(const DialogAction& action)
{
    ControlState& control = *FindControl(action.controlId);
    const int id = control.layout.id;
    switch (action.kind) {
    case DialogAction::Kind::SetText:
        control.text = action.text;
        if (ReportsTextChange(control))
            Notify({id, TextChangeCode(control)});
        return;
    case DialogAction::Kind::Select:
        if (control.layout.kind == ControlKind::ListView) {
            SelectListItem(control, action.index);
            return;
        }
        control.selection = action.index;
        control.text = control.items[action.index];
        Notify({id, CBN_SELCHANGE});
        return;
    case DialogAction::Kind::Check:
        if (control.check == static_cast<int>(action.checked))
            return;
        control.check = action.checked;
        Notify({id, BN_CLICKED});
        return;
    case DialogAction::Kind::Click:
        if (control.layout.kind == ControlKind::CheckBox)
            control.check = !control.check;
        Notify({id, BN_CLICKED});
        return;
    case DialogAction::Kind::EndOfInput:
        return;
    }
}

// As a click on the row: it alone becomes selected and focused, the others lose both.
void CDialog::SelectListItem(ControlState& list, int index)
{
    const int id = list.layout.id;
    // With row 0 selected and index 2, row 0 reports its loss first, then row 2 its gain, and
    // NM_CLICK follows. Clicking the row that alone is already selected and focused sends just
    // NM_CLICK.
    for (int item = 0; item < static_cast<int>(list.rows.size()); ++item) {
        const unsigned oldState = list.rows[item].state;
        const unsigned wanted = item == index ? LVIS_SELECTED | LVIS_FOCUSED : 0u;
        const unsigned newState = (oldState & ~(LVIS_SELECTED | LVIS_FOCUSED)) | wanted;
        if (newState == oldState)
            continue;
        list.rows[item].state = newState;
        Notify({id, LVN_ITEMCHANGED, item, oldState, newState});
    }
    list.selectionMark = index;
    CListCtrl handle;
    handle.Attach(&list);
    handle.EnsureVisible(index);
    Notify({id, NM_CLICK, index});
}

void CDialog::Notify(const Notification& notification)
{
    bool handled = false;
    // A handler may add handlers; index, and copy the one being called.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        if (handlers_[i].controlId != notification.controlId || handlers_[i].code != notification.code)
            continue;
        const Handler handler = handlers_[i].handler;
        handler(notification);
        handled = true;
    }
    // A handler replaces the default: one registered for IDOK must itself see to reading the
    // fields and closing the dialog.
    if (handled || notification.code != BN_CLICKED)
        return;
    if (notification.controlId == IDOK)
        OnOK();
    else if (notification.controlId == IDCANCEL)
        OnCancel();
}

void CDialog::ShowWindow(int command)
{
    const bool visible = command != SW_HIDE;
    if (visible == visible_)
        return;
    visible_ = visible;
    // Changes made from OnInitDialog onwards are reported; a call before DoModal is silent, and
    // DoModal then sets the flag back to visible.
    if (DialogDriver* driver = GetDialogDriver(); driver && running_)
        driver->DialogVisibilityChanged(*this);
}

// Does not interrupt the caller: the loop stops after the current action and its remaining
// handlers have finished.
void CDialog::EndDialog(int result)
{
    result_ = result;
    running_ = false;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(*this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::AddHandler(int controlId, int code, Handler handler)
{
    handlers_.push_back({controlId, code, std::move(handler)});
}

void CDialog::AddHandler(int controlId, int code, std::function<void()> handler)
{
    AddHandler(controlId, code, [handler = std::move(handler)](const Notification&) { handler(); });
}

// The handle belongs to the dialog and lasts until CreateControls rebuilds the controls; null for
// an unknown id.
CWnd* CDialog::GetDlgItem(int controlId)
{
    const auto found = std::find_if(handles_.begin(), handles_.end(),
                                    [controlId](const auto& handle) { return handle->GetDlgCtrlID() == controlId; });
    return found == handles_.end() ? nullptr : found->get();
}

bool CDialog::BindControl(int controlId, CWnd& member)
{
    ControlState* control = FindControl(controlId);
    if (!control)
        return false;
    // DDX_Control repeats on each UpdateData; this test keeps a member from being listed again.
    // The pointer is borrowed, so the member must outlive its entry in boundMembers_.
    if (member.State() != control) {
        member.Attach(control);
        boundMembers_.push_back(&member);
    }
    return true;
}

std::vector<const ControlState*> CDialog::Controls() const
{
    std::vector<const ControlState*> result;
    for (const auto& control : controls_)
        result.push_back(control.get());
    return result;
}

const ControlState* CDialog::FindControl(int controlId) const
{
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [controlId](const auto& control) { return control->layout.id == controlId; });
    return found == controls_.end() ? nullptr : found->get();
}

ControlState* CDialog::FindControl(int controlId)
{
    return const_cast<ControlState*>(std::as_const(*this).FindControl(controlId));
}
