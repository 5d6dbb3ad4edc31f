/*
 * Lists the catalogue and marks one stretch of a curve for each press of the draw button. The row
 * number ties the list, catalogue_ and the images together, so all three are filled in the same
 * order. The caller sets options before DoModal, OnInitDialog shows them, and OnCancel writes the
 * current choice back.
 */
#include "marvo/lines/linie_dlg.h"

#include "marvo/lines/line_marking.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/ui/catalogue_image_lists.h"
#include "platform/sys/resources.h"
#include "platform/ui/data_exchange.h"

namespace {

constexpr int kSymbolColumnWidth = 80;
constexpr int kDescriptionColumnWidth = 250;

}  // namespace

Linie_dlg::Linie_dlg() : CZcUiDialog(ResId::kDlgLines)
{
    AddHandler(ResId::Lines::kMarkButton, BN_CLICKED, [this] { OnDraw(); });
}

void Linie_dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, ResId::Lines::kLineList, lineList_);
    DDX_Control(dx, ResId::Lines::kDestinationCombo, destinationCombo_);
}

bool Linie_dlg::OnInitDialog()
{
    // The base call comes first: as in MFC, it runs the data exchange that binds the list and the
    // combo box used below.
    CZcUiDialog::OnInitDialog();
    catalogue_ = BuildLineCatalogue();
    SetWindowText(LoadResourceString(ResId::kStrAxis));
    GetDlgItem(ResId::Lines::kMarkButton)->SetWindowText(LoadResourceString(ResId::kStrDraw));
    GetDlgItem(ResId::kIdCancel)->SetWindowText(LoadResourceString(ResId::kStrClose));
    FillDestinationCombo(destinationCombo_);
    destinationCombo_.SetCurSel(options.destination);
    FillLineList();
    // OnDraw and OnCancel read this mark, so the restored row counts as chosen without a click.
    lineList_.SetSelectionMark(options.lineIndex);
    return true;
}

void Linie_dlg::FillLineList()
{
    std::vector<std::uint32_t> icons;
    for (const M_Linetype& entry : catalogue_)
        icons.push_back(entry.iconId);
    // The icons are in catalogue order, which lets each item below pass its row number as its
    // image index.
    AttachCatalogueImages(lineList_, images_, kLinesImageList, icons);
    lineList_.InsertColumn(0, LoadResourceString(ResId::kStrSymbol), LVCFMT_LEFT, kSymbolColumnWidth);
    lineList_.InsertColumn(1, LoadResourceString(ResId::kStrDescription), LVCFMT_LEFT,
                           kDescriptionColumnWidth);
    for (int row = 0; row < static_cast<int>(catalogue_.size()); ++row) {
        lineList_.InsertItem(row, catalogue_[row].symbol, row);
        lineList_.SetItemText(row, 1, catalogue_[row].description);
    }
}

void Linie_dlg::OnDraw()
{
    UpdateData(true);
    const int row = lineList_.GetSelectionMark();
    const int destination = destinationCombo_.GetCurSel();
    // Both calls give -1 when nothing is chosen, and then nothing is drawn.
    if (row < 0 || destination < 0)
        return;
    const M_Linetype entry = LineCatalogueEntry(catalogue_, row);
    // MarkLine prompts in the drawing, so it runs between these two calls. It returns normally
    // after a refused pick as well, so the command is still completed.
    BeginEditorCommand();
    // The combo index is used as the Destination value, so the items must stand in the order of
    // that enum.
    MarkLine(entry, static_cast<Destination>(destination), destinationCombo_.GetLBText(destination));
    Regen();
    CompleteEditorCommand();
    UpdateData(false);
}

void Linie_dlg::OnCancel()
{
    // The controls are read before EndDialog, while their windows still exist.
    options.destination = destinationCombo_.GetCurSel();
    options.lineIndex = lineList_.GetSelectionMark();
    EndDialog(IDCANCEL);
}

// Closes without reading the controls, so options keep the values they had on opening.
void Linie_dlg::OnOK()
{
    EndDialog(IDOK);
}
