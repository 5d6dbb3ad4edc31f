/*
 * Shows the arrow catalogue as a list and turns the selected row, the length and the destination
 * into an ArrowChoice for InsertArrow. The rows are added in catalogue order, so a row number is
 * also an index into the catalogue and into the images. OnArrowChanged relies on this, while
 * ReadChoice looks the arrow up again by the code shown in the row. The dialog keeps running
 * between insertions, and its options are updated when it is cancelled.
 */
#include "marvo/arrows/arrows_dlg.h"

#include <cstdint>
#include <string>
#include <vector>

#include "marvo/arrows/arrow_catalogue.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/ui/catalogue_image_lists.h"
#include "platform/sys/resources.h"
#include "platform/ui/data_exchange.h"

namespace {

// The list's columns; the two hidden ones carry the nominal areas of the row's variants.
enum Column { kCode = 0, kDescription = 1, kAreaLong = 2, kAreaShort = 3 };

// The same in both builds, unlike the other texts.
constexpr const char* kCodeHeading = "Symbol";
constexpr int kCodeWidth = 80;
constexpr int kDescriptionWidth = 240;

// Items of the length combo.
constexpr int kLong = 0;
constexpr int kShort = 1;

}  // namespace

Arrows_dlg::Arrows_dlg() : CZcUiDialog(ResId::kDlgArrows)
{
    AddHandler(ResId::Arrows::kInsertButton, BN_CLICKED, [this] { OnInsert(); });
    AddHandler(ResId::Arrows::kArrowList, LVN_ITEMCHANGED,
               [this](const Notification& notification) { OnArrowChanged(notification); });
}

void Arrows_dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, ResId::Arrows::kArrowList, arrowList_);
    DDX_Control(dx, ResId::Arrows::kLengthCombo, lengthCombo_);
    DDX_Control(dx, ResId::Arrows::kDestinationCombo, destinationCombo_);
}

bool Arrows_dlg::OnInitDialog()
{
    // The base class goes first: the list and the combos must be bound to their controls before
    // anything below fills them.
    CZcUiDialog::OnInitDialog();
    GetDlgItem(ResId::Arrows::kInsertButton)->SetWindowText(LoadResourceString(ResId::kStrInsert));
    GetDlgItem(ResId::kIdCancel)->SetWindowText(LoadResourceString(ResId::kStrClose));
    SetWindowText(LoadResourceString(ResId::kStrArrows));
    // ReadChoice tells the lengths apart by position, so the long text has to stand at item 0 and
    // the short one at item 1.
    lengthCombo_.AddString(LoadResourceString(ResId::kStrLong));
    lengthCombo_.AddString(LoadResourceString(ResId::kStrShort));
    lengthCombo_.SetCurSel(kLong);
    FillDestinationCombo(destinationCombo_);
    destinationCombo_.SetCurSel(options.destination);
    FillArrowList();
    return true;
}

void Arrows_dlg::FillArrowList()
{
    const auto arrows = ArrowCatalogue();
    std::vector<std::uint32_t> icons;
    // Gathered in row order, because each row is later inserted with its own number as its image
    // index.
    for (const ArrowEntry& arrow : arrows)
        icons.push_back(static_cast<std::uint32_t>(arrow.iconId));
    AttachCatalogueImages(arrowList_, images_, kArrowsImageList, icons);
    arrowList_.InsertColumn(kCode, kCodeHeading, LVCFMT_LEFT, kCodeWidth);
    arrowList_.InsertColumn(kDescription, LoadResourceString(ResId::kStrDescription), LVCFMT_LEFT,
                            kDescriptionWidth);
    // Zero width keeps the areas out of sight, yet ReadChoice can still read them as item texts.
    arrowList_.InsertColumn(kAreaLong, "", LVCFMT_LEFT, 0);
    arrowList_.InsertColumn(kAreaShort, "", LVCFMT_LEFT, 0);
    for (int row = 0; row < static_cast<int>(arrows.size()); ++row) {
        const ArrowEntry& arrow = arrows[row];
        arrowList_.InsertItem(row, std::string(arrow.code), row);
        arrowList_.SetItemText(row, kDescription, LoadResourceString(arrow.descriptionId));
        arrowList_.SetItemText(row, kAreaLong, std::string(arrow.areaLong));
        arrowList_.SetItemText(row, kAreaShort, std::string(arrow.areaShort));
    }
}

// The length combo is offered only for the arrows that come in two lengths.
void Arrows_dlg::OnArrowChanged(const Notification& notification)
{
    // The list also reports focus changes and the row losing its selection. Going from row 2 to
    // row 5 reports both rows, and only row 5 passes this test.
    const bool becameSelected =
        (notification.newState & LVIS_SELECTED) && !(notification.oldState & LVIS_SELECTED);
    const auto arrows = ArrowCatalogue();
    // The index is checked before it is used on the catalogue, since a notification may carry -1
    // when it concerns no single item.
    if (!becameSelected || notification.item < 0 ||
        notification.item >= static_cast<int>(arrows.size()))
        return;
    lengthCombo_.ShowWindow(HasTwoVariants(arrows[notification.item]) ? SW_SHOW : SW_HIDE);
}

// Needs a valid row and a selected destination, which OnInsert checks. With "P-8A" and the short
// length the block name becomes "P-8A_K" and the area comes from the short column. An arrow with
// one variant keeps its code as the block name, the area of the long column and an empty variant
// text, whatever the hidden combo holds.
ArrowChoice Arrows_dlg::ReadChoice(int row) const
{
    ArrowChoice choice;
    choice.code = arrowList_.GetItemText(row, kCode);
    choice.blockName = choice.code;
    choice.areaText = arrowList_.GetItemText(row, kAreaLong);
    if (const ArrowEntry* arrow = FindArrow(choice.code); arrow && HasTwoVariants(*arrow)) {
        // Anything but the short item counts as long, no selection included.
        const bool isShort = lengthCombo_.GetCurSel() == kShort;
        choice.variantText = LoadResourceString(isShort ? ResId::kStrShort : ResId::kStrLong);
        choice.blockName += isShort ? "_K" : "_D";
        if (isShort)
            choice.areaText = arrowList_.GetItemText(row, kAreaShort);
    }
    const int destination = destinationCombo_.GetCurSel();
    // The position in the combo is taken as the enumerator's value, so the two must keep the same
    // order.
    choice.destination = static_cast<Destination>(destination);
    choice.destinationText = destinationCombo_.GetLBText(destination);
    return choice;
}

void Arrows_dlg::OnInsert()
{
    const int row = arrowList_.GetSelectionMark();
    if (row >= 0 && destinationCombo_.GetCurSel() >= 0) {
        const ArrowChoice choice = ReadChoice(row);
        // InsertArrow asks for points in the drawing, so the editor has to take over from the
        // dialog before it is called.
        BeginEditorCommand();
        InsertArrow(choice);
    }
    Regen();
    CompleteEditorCommand();
    UpdateData(false);
}

// The destination is stored before the dialog ends, because ArrowsCommand reads it from options
// once DoModal returns.
void Arrows_dlg::OnCancel()
{
    options.destination = destinationCombo_.GetCurSel();
    EndDialog(IDCANCEL);
}

// The hidden OK button does nothing; Enter must not close the dialog.
void Arrows_dlg::OnOK() {}
