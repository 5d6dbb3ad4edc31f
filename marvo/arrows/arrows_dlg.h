#pragma once

#include "marvo/arrows/arrow_insertion.h"
#include "marvo/frame/command_options.h"
#include "marvo/ui/combo_dest.h"
#include "marvo/ui/ui_list_ctrl.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/image_list.h"
#include "platform/ui/zcui_dialog.h"

struct Notification;

// The arrows dialog: the catalogue list, the length of two-variant arrows, the destination, and
// the insert button that inserts one arrow per press. It stays open until Close, which keeps
// the chosen destination in its options.
class Arrows_dlg : public CZcUiDialog {
public:
    Arrows_dlg();

    CommandOptions options;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillArrowList();
    void OnArrowChanged(const Notification& notification);
    void OnInsert();
    ArrowChoice ReadChoice(int row) const;

    UI_ListCtrl arrowList_;
    CComboBox lengthCombo_;
    UI_ComboDest destinationCombo_;
    CImageList images_;
};
