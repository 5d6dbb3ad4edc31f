#pragma once

#include <vector>

#include "marvo/frame/command_options.h"
#include "marvo/lines/line_catalogue.h"
#include "marvo/ui/combo_dest.h"
#include "marvo/ui/ui_list_ctrl.h"
#include "platform/ui/image_list.h"
#include "platform/ui/zcui_dialog.h"

// The marking lines dialog: the catalogue list, the destination, and the draw button that
// marks one stretch per press. It stays open until Close, which keeps the chosen destination
// and line type in its options.
class Linie_dlg : public CZcUiDialog {
public:
    Linie_dlg();

    CommandOptions options;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillLineList();
    void OnDraw();

    UI_ListCtrl lineList_;
    UI_ComboDest destinationCombo_;
    std::vector<M_Linetype> catalogue_;
    CImageList images_;
};
