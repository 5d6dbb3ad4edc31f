#pragma once

#include <string>

#include "platform/db/color.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/zcui_dialog.h"

// The information table dialog: the text with a preview of its size and colours, the text
// size, the two colours and the board width. OK places one table and closes the dialog.
class WiteTab_dlg : public CZcUiDialog {
public:
    WiteTab_dlg();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void SetLabels();
    void OnTextSizeChanged();
    void OnTextColorClicked();
    void OnTableColorClicked();
    void PlaceTable();

    CComboBox sizeCombo_;
    CRichEditCtrl preview_;
    std::string text_;
    int textSize_ = 102;
    int boardWidth_ = 900;
    ZcCmColor tableColour_;
    ZcCmColor textColour_;
};
