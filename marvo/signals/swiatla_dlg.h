#pragma once

#include <vector>

#include "marvo/frame/command_options.h"
#include "marvo/signals/signal_catalogue.h"
#include "marvo/ui/combo_dest.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/zcui_dialog.h"

// The signal heads dialog: the catalogue as icons, and the insert button (also Enter) that
// inserts the selected head once per press. It stays open until Close, which stores nothing.
// Its destination combo is hidden and read by nothing: signal heads take no layer from it.
class Swiatla_dlg : public CZcUiDialog {
public:
    Swiatla_dlg();

    CommandOptions options;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void FillHeadList();

    CListCtrl headList_;
    std::vector<M_RoadSign> catalogue_;
    UI_ComboDest destinationCombo_;
    CImageList images_;
};
