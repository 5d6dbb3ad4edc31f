#pragma once

#include "marvo/islands/island_parameters.h"
#include "marvo/islands/island_presets.h"
#include "platform/ui/basic_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/zcui_dialog.h"

// The roundabout islands dialog: the fourteen dimensions of one arm's island, its type and a
// picture of what the dimensions mean. Each OK picks one arm on the command line and draws its
// island; the dialog stays open until Close.
class M_Ron_wyspy : public CZcUiDialog {
public:
    M_Ron_wyspy();

    IslandParameters parameters;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void AddTooltips();
    void OnTypeChanged();
    void ShowParameters();
    void DrawOneArm();
    IslandType SelectedType() const;

    CComboBox typeCombo_;
    CStatic picture_;
    CToolTipCtrl tooltips_;
};
