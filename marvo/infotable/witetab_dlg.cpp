/*
 * Runs the information table dialog: the controls fill the members, and OK checks them, asks for a
 * point, builds the block and inserts it. Text and width reach their members only through the data
 * exchange, while the size and colours are set by handlers that also update the preview. OnOK
 * therefore has to call UpdateData before it looks at the text or the width.
 */
#include "marvo/infotable/witetab_dlg.h"

#include <array>
#include <optional>

#include "marvo/infotable/infotable_block.h"
#include "marvo/infotable/text_size.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/colors.h"
#include "marvo/toolkit/point_input.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/message_box.h"

namespace {

using namespace ResId;

constexpr std::array kTextSizes = {"102", "132", "162", "210", "282"};
// The preview shows a text size unit as three twips.
constexpr long kTwipsPerSizeUnit = 3;
// The exchange accepts 0 to 2000 and OnOK narrows that: a width of 40 passes here and is stopped
// there with its own message.
constexpr int kMinBoardWidth = 0;
constexpr int kMaxBoardWidth = 2000;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Pairs a control with the string resource that SetLabels writes on it.
struct Label {
    int controlId;
    int textId;
};

constexpr std::array kLabels = std::to_array<Label>({
    {kIdCancel, kStrCancel},
    {kIdStatic, kStrWidth},
    {InfoTable::kHeightLabel, kStrHeight},
    {InfoTable::kTableColorLabel, kStrTableColor},
    {InfoTable::kTextColorLabel, kStrTextColor},
    {InfoTable::kTextSizeLabel, kStrTextSize},
});

// The colour chosen in the system colour dialog; none when the user cancelled it.
std::optional<COLORREF> ChooseColor()
{
    // Opens on black each time, whatever was chosen before.
    CColorDialog dialog(kBlack, 0);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetColor();
}

void ShowMessage(int textId)
{
    MessageBox(LoadResourceString(textId), LoadResourceString(kStrProductName), MB_OK);
}

}  // namespace

WiteTab_dlg::WiteTab_dlg() : CZcUiDialog(kDlgInfoTable)
{
    // Typing a size and picking one raise different notifications, so both are led to the same
    // handler.
    AddHandler(InfoTable::kTextSizeCombo, CBN_EDITCHANGE, [this] { OnTextSizeChanged(); });
    AddHandler(InfoTable::kTextSizeCombo, CBN_SELCHANGE, [this] { OnTextSizeChanged(); });
    AddHandler(InfoTable::kTextColorButton, BN_CLICKED, [this] { OnTextColorClicked(); });
    AddHandler(InfoTable::kTableColorButton, BN_CLICKED, [this] { OnTableColorClicked(); });
}

void WiteTab_dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, InfoTable::kTextSizeCombo, sizeCombo_);
    DDX_Control(dx, InfoTable::kTextEdit, preview_);
    DDX_Text(dx, InfoTable::kTextEdit, text_);
    DDX_Text(dx, InfoTable::kWidthEdit, boardWidth_);
    // The check follows its own transfer directly, because a failed check returns the user to the
    // control exchanged last.
    DDV_MinMaxInt(dx, boardWidth_, kMinBoardWidth, kMaxBoardWidth);
}

bool WiteTab_dlg::OnInitDialog()
{
    // The base call comes first: it runs the exchange that attaches sizeCombo_ and preview_ to
    // their controls, and the lines below use both.
    CZcUiDialog::OnInitDialog();
    for (const char* size : kTextSizes)
        sizeCombo_.AddString(size);
    // Selects "102", the size textSize_ starts with; a selection made from code sends no
    // CBN_SELCHANGE, so the handler does not run here.
    sizeCombo_.SetCurSel(0);
    preview_.SetEventMask(preview_.GetEventMask() | ENM_CHANGE);
    SetLabels();
    tableColour_ = TrueColor(kWhite);
    textColour_ = TrueColor(kBlack);
    return true;
}

void WiteTab_dlg::SetLabels()
{
    for (const Label& label : kLabels)
        GetDlgItem(label.controlId)->SetWindowText(LoadResourceString(label.textId));
}

void WiteTab_dlg::OnTextSizeChanged()
{
    textSize_ = TextSizeOf(sizeCombo_.GetWindowText());
    CHARFORMAT format;
    format.dwMask = CFM_SIZE;
    // Size 102 becomes 306 twips, which is 15.3 points.
    format.yHeight = textSize_ * kTwipsPerSizeUnit;
    preview_.SetDefaultCharFormat(format);
}

void WiteTab_dlg::OnTextColorClicked()
{
    const std::optional<COLORREF> chosen = ChooseColor();
    if (!chosen)
        return;
    CHARFORMAT format;
    format.dwMask = CFM_COLOR;
    format.dwEffects = 0;  // not the automatic colour
    format.crTextColor = *chosen;
    preview_.SetDefaultCharFormat(format);
    // The preview shows the exact colour picked, while the table takes what NearestColorIndex
    // returns for it.
    textColour_ = NearestColorIndex(*chosen);
}

void WiteTab_dlg::OnTableColorClicked()
{
    const std::optional<COLORREF> chosen = ChooseColor();
    if (!chosen)
        return;
    preview_.SetBackgroundColor(false, *chosen);
    tableColour_ = NearestColorIndex(*chosen);
}

// Whatever stops a table here leaves the dialog open for the user to correct it; a width out of
// range has been reported by the exchange.
void WiteTab_dlg::OnOK()
{
    if (!UpdateData(true))
        return;
    textSize_ = TextSizeOf(sizeCombo_.GetWindowText());
    if (textSize_ < 1) {
        ShowMessage(kStrTextHeightNotNumeric);
        return;
    }
    if (text_.empty())
        return;
    if (boardWidth_ < kNarrowestInfoTable) {
        ShowMessage(kMsgInfoTableTooNarrow);
        return;
    }
    // Hands control to the drawing editor so that PlaceTable can ask for a point; the dialog is
    // ended afterwards whether or not one was given.
    BeginEditorCommand();
    PlaceTable();
    EndDialog(IDOK);
    CompleteEditorCommand();
}

// The point comes first, so that a cancelled pick leaves no block behind.
void WiteTab_dlg::PlaceTable()
{
    ZcGePoint3d point;
    if (GetPointById(point, std::nullopt, kPromptInsertionPoint) != RTNORM)
        return;
    const ZcDbObjectId blockId =
        BuildInfoTableBlock(text_, textSize_, boardWidth_, tableColour_, textColour_);
    // The builder returns the block closed, so it is opened again just to learn its generated
    // name, by which the insertion refers to it.
    BlockDefinition block(blockId, ZcDb::kForRead);
    if (!block)
        return;
    const std::string name = block->getName();
    block.close();
    InsertBlockWithAttributes(name, point, ZcGeScale3d(1), 0.0);
}
