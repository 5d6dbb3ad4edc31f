#pragma once

#include <string>

#include "marvo/boards/sign_board.h"
#include "marvo/frame/command_options.h"
#include "marvo/ui/combo_dest.h"
#include "platform/ui/basic_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/zcui_dialog.h"

// The dialog of one board type: the text, destination, generation, side and size, whether the
// board goes in as a sign and with a description. Every OK draws one board; the dialog stays
// open until Close, which keeps the choices in its options.
class Board_dlg : public CZcUiDialog {
public:
    explicit Board_dlg(BoardType type);

    CommandOptions options;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void FillSideAndSizeLists();
    void OnAsSignClicked();
    SignBoard ReadBoard() const;

    const BoardType type_;
    CEdit textEdit_;
    CComboBox sideCombo_;
    CComboBox sizeCombo_;
    CComboBox generationCombo_;
    CButton asSignCheck_;
    CButton descriptionCheck_;
    std::string text_;
    UI_ComboDest destinationCombo_;
    int insertAsSign_ = 0;
    int addDescription_ = 0;
};

class M_E4_dlg : public Board_dlg {
public:
    M_E4_dlg() : Board_dlg(BoardType::E4) {}
};

class M_E5_dlg : public Board_dlg {
public:
    M_E5_dlg() : Board_dlg(BoardType::E5) {}
};

class M_E17a_dlg : public Board_dlg {
public:
    M_E17a_dlg() : Board_dlg(BoardType::E17a) {}
};

class M_E18a_dlg : public Board_dlg {
public:
    M_E18a_dlg() : Board_dlg(BoardType::E18a) {}
};

class M_E21_dlg : public Board_dlg {
public:
    M_E21_dlg() : Board_dlg(BoardType::E21) {}
};
