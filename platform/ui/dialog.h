#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control_state.h"
#include "platform/ui/notification.h"
#include "platform/ui/wnd.h"

class CDataExchange;
struct DialogAction;

// A modal dialog built from a dialog template of the loaded plug-in's resources.
//
// DoModal creates the controls from the template, calls OnInitDialog and then asks the
// installed dialog driver for user actions until EndDialog. Each action is checked against
// the dialog first (a refused one goes back to the driver with the reason), then changes the
// control's state and fires the control's notification to the handlers registered for it.
class CDialog {
public:
    using Handler = std::function<void(const Notification&)>;

    explicit CDialog(int templateId);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the dialog cannot run (no template,
    // no driver).
    int DoModal();
    void EndDialog(int result);
    // Reads the controls into the members (true) or shows the members in the controls (false);
    // false when a field failed to read.
    bool UpdateData(bool saveAndValidate = true);

    CWnd* GetDlgItem(int controlId);
    void SetWindowText(const std::string& caption) { caption_ = caption; }
    const std::string& GetWindowText() const { return caption_; }
    void ShowWindow(int command);
    bool IsWindowVisible() const { return visible_; }

    // Read-only view for a driver.
    int TemplateId() const { return templateId_; }
    std::vector<const ControlState*> Controls() const;
    const ControlState* FindControl(int controlId) const;
    ControlState* FindControl(int controlId);
    // Attaches one of the dialog's control members to its control; false for an unknown id.
    bool BindControl(int controlId, CWnd& member);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* dx) {}
    virtual void OnOK();
    virtual void OnCancel();

    // The message map: handlers by control id and notification code. Buttons IDOK and IDCANCEL
    // without a handler of their own run OnOK and OnCancel.
    void AddHandler(int controlId, int code, Handler handler);
    void AddHandler(int controlId, int code, std::function<void()> handler);

private:
    bool CreateControls();
    void RunModalLoop();
    void Apply(const DialogAction& action);
    void SelectListItem(ControlState& list, int index);
    void Notify(const Notification& notification);

    struct HandlerEntry {
        int controlId;
        int code;
        Handler handler;
    };

    int templateId_;
    std::string caption_;
    bool visible_ = true;
    bool running_ = false;
    int result_ = IDCANCEL;
    std::vector<std::unique_ptr<ControlState>> controls_;
    std::vector<std::unique_ptr<CWnd>> handles_;  // what GetDlgItem returns
    std::vector<CWnd*> boundMembers_;             // the dialog's own control members
    std::vector<HandlerEntry> handlers_;
};
