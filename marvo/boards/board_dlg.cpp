/*
 * Serves five board types with one dialog class; the type's row in kBoardDialogs decides which
 * lists are shown and filled. OnInitDialog puts the options into the controls, OnOK reads the
 * controls into a SignBoard and draws it, and OnCancel writes the controls back into the options.
 * The text and the two ticks pass through members, so UpdateData must run before these are read
 * and after they are set. The combos are asked directly.
 */
#include "marvo/boards/board_dlg.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "marvo/boards/board_insertion.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "platform/sys/resources.h"
#include "platform/ui/data_exchange.h"

namespace {

// What the five board dialogs do differently.
struct BoardDialogRow {
    BoardType type;
    bool directionLists;   // side and size lists shown; the side list filled
    int sizeDroppedWidth;  // drop-down width of the size list; 0: the list stays empty
};

// The flag and the width work independently: E17a hides its size list but still fills it, so a
// remembered size stays selected there while the dialog is open.
constexpr std::array kBoardDialogs = std::to_array<BoardDialogRow>({
    {BoardType::E4, true, 70},
    {BoardType::E5, true, 70},
    {BoardType::E17a, false, 150},
    {BoardType::E18a, false, 0},
    {BoardType::E21, false, 0},
});

// The search result is dereferenced unchecked, so a new board type needs its row in the table
// before a dialog can be opened for it.
const BoardDialogRow& DialogRow(BoardType type)
{
    return *std::ranges::find(kBoardDialogs, type, &BoardDialogRow::type);
}

// These are positions in kSideTexts; reordering the texts means changing them too.
constexpr int kRight = 0;
constexpr int kLeft = 1;
constexpr std::array kSideTexts = {ResId::kStrRight, ResId::kStrLeft};

// The size list's rows and the letters they give.
constexpr std::array kSizeTexts = {ResId::kStrSizeHuge, ResId::kStrSizeLarge,
                                   ResId::kStrSizeMedium, ResId::kStrSizeSmall};
// Runs parallel to kSizeTexts: row 0, the huge size, gives 'W' and row 3, the small one, gives
// 'M'. Both arrays must change together.
constexpr std::array kSizeLetters = {'W', 'D', 'S', 'M'};
constexpr char kLetterWithoutSize = 'S';

constexpr std::array kGenerationTexts = {ResId::kStrGeneration1, ResId::kStrGeneration2,
                                         ResId::kStrGeneration3};

// Inserting at fixed indices keeps the order in the sorted lists.
template <std::size_t N>
void FillList(CComboBox& combo, const std::array<int, N>& textIds)
{
    for (std::size_t row = 0; row < N; ++row)
        combo.InsertString(static_cast<int>(row), LoadResourceString(textIds[row]));
}

// Accepts the -1 a combo returns for no selection: row 1 gives 'D', while -1 or 4 gives 'S'.
char SizeLetter(int row)
{
    return row >= 0 && row < static_cast<int>(kSizeLetters.size()) ? kSizeLetters[row]
                                                                   : kLetterWithoutSize;
}

}  // namespace

Board_dlg::Board_dlg(BoardType type) : CZcUiDialog(ResId::kDlgBoard), type_(type)
{
    AddHandler(ResId::Board::kAsSignCheck, BN_CLICKED, [this] { OnAsSignClicked(); });
}

void Board_dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, ResId::Board::kTextEdit, textEdit_);
    DDX_Control(dx, ResId::Board::kSideCombo, sideCombo_);
    DDX_Control(dx, ResId::Board::kSizeCombo, sizeCombo_);
    DDX_Control(dx, ResId::Board::kGenerationCombo, generationCombo_);
    DDX_Control(dx, ResId::Board::kAsSignCheck, asSignCheck_);
    DDX_Control(dx, ResId::Board::kDescriptionCheck, descriptionCheck_);
    DDX_Control(dx, ResId::Board::kDestinationCombo, destinationCombo_);
    // These three carry values as well as controls: UpdateData(true) copies them from the screen
    // to the members, UpdateData(false) the other way. The combos have no such exchange and keep
    // their selection through both.
    DDX_Text(dx, ResId::Board::kTextEdit, text_);
    DDX_Check(dx, ResId::Board::kAsSignCheck, insertAsSign_);
    DDX_Check(dx, ResId::Board::kDescriptionCheck, addDescription_);
}

bool Board_dlg::OnInitDialog()
{
    CZcUiDialog::OnInitDialog();
    FillDestinationCombo(destinationCombo_);
    destinationCombo_.SetCurSel(options.destination);
    SetWindowText(BoardTypeName(type_));
    GetDlgItem(ResId::kIdCancel)->SetWindowText(LoadResourceString(ResId::kStrClose));
    asSignCheck_.SetWindowText(LoadResourceString(ResId::kStrInsertAsSign));
    descriptionCheck_.SetWindowText(LoadResourceString(ResId::kStrAddDescription));
    FillSideAndSizeLists();
    FillList(generationCombo_, kGenerationTexts);
    generationCombo_.SetCurSel(options.generation);
    // "Add description" starts enabled whatever "Insert as roadsign" shows.
    addDescription_ = options.addDescription;
    insertAsSign_ = options.insertAsSign;
    // Shows the two ticks set just above; without it the boxes would not reflect the options.
    UpdateData(false);
    return true;
}

void Board_dlg::FillSideAndSizeLists()
{
    const BoardDialogRow& row = DialogRow(type_);
    if (row.directionLists) {
        FillList(sideCombo_, kSideTexts);
        // Any value other than 0 means right, and OnCancel writes back 1 or 0.
        sideCombo_.SetCurSel(options.rightSide != 0 ? kRight : kLeft);
    } else {
        sideCombo_.ShowWindow(SW_HIDE);
        sizeCombo_.ShowWindow(SW_HIDE);
    }
    if (row.sizeDroppedWidth == 0)
        return;
    FillList(sizeCombo_, kSizeTexts);
    sizeCombo_.SetDroppedWidth(row.sizeDroppedWidth);
    // A stored -1 (no size) selects nothing.
    sizeCombo_.SetCurSel(static_cast<std::int8_t>(options.boardSize));
}

// A description goes only with a sign; ticking the sign again leaves it to the user.
void Board_dlg::OnAsSignClicked()
{
    // Fetches the new tick together with the text typed so far. Without this, the
    // UpdateData(false) below would overwrite the edit box with the older text_.
    UpdateData(true);
    descriptionCheck_.EnableWindow(insertAsSign_ != 0);
    if (insertAsSign_ == 0)
        addDescription_ = 0;
    UpdateData(false);
}

// Takes the text and the ticks from the members, so OnOK has to call UpdateData(true) first. OnOK
// also makes sure that a destination is selected.
SignBoard Board_dlg::ReadBoard() const
{
    SignBoard board(type_);
    board.insertAsSign = insertAsSign_;
    board.addDescription = addDescription_;
    // Side and size are taken over for direction boards alone. For the other types the side stays
    // false and the size remains as the SignBoard constructor left it.
    board.pointsLeft = board.IsDirectionBoard() && sideCombo_.GetCurSel() == kLeft;
    if (board.IsDirectionBoard())
        board.SetBoardSize(SizeLetter(sizeCombo_.GetCurSel()));
    board.SetBoardText(text_);
    board.generationText = generationCombo_.GetLBText(generationCombo_.GetCurSel());
    board.destinationText = destinationCombo_.GetLBText(destinationCombo_.GetCurSel());
    return board;
}

// Does not call the base class or EndDialog, which is why the dialog stays open for the next
// board.
void Board_dlg::OnOK()
{
    UpdateData(true);
    BeginEditorCommand();
    // With an empty text or no destination nothing is drawn, but the editor command begun above is
    // still completed, so the two calls stay paired.
    if (const int destination = destinationCombo_.GetCurSel(); !text_.empty() && destination >= 0) {
        SignBoard board = ReadBoard();
        // The row in the destination list serves as the enumerator's value, so the list must
        // follow the order of Destination.
        InsertBoard(board, static_cast<Destination>(destination));
        Regen();
    }
    CompleteEditorCommand();
    UpdateData(false);
}

void Board_dlg::OnCancel()
{
    // Brings the ticks up to date first, since a change to "Add description" has no handler here
    // that would copy it to its member.
    UpdateData(true);
    options.destination = destinationCombo_.GetCurSel();
    options.addDescription = addDescription_;
    options.insertAsSign = insertAsSign_;
    options.rightSide = sideCombo_.GetCurSel() == kRight ? 1 : 0;
    // The low byte only: no selection is kept as 0xFF, read back as -1.
    options.boardSize = static_cast<std::uint8_t>(sizeCombo_.GetCurSel());
    options.generation = generationCombo_.GetCurSel();
    EndDialog(IDCANCEL);
}
