/*
 * Shows the signal catalogue as an icon list and inserts the selected head each time the user
 * confirms. The catalogue is built once in the constructor, and its row numbers serve as both list
 * rows and image indexes.
 */
#include "marvo/signals/swiatla_dlg.h"

#include <cstdint>
#include <string>

#include "marvo/resources/resource_ids.h"
#include "marvo/signals/signal_insertion.h"
#include "marvo/ui/catalogue_image_lists.h"
#include "platform/sys/resources.h"
#include "platform/ui/data_exchange.h"

Swiatla_dlg::Swiatla_dlg() : CZcUiDialog(ResId::kDlgSignals), catalogue_(BuildSignalCatalogue())
{
}

void Swiatla_dlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, ResId::Signals::kHeadList, headList_);
    DDX_Control(dx, ResId::Signals::kDestinationCombo, destinationCombo_);
}

bool Swiatla_dlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds the controls to their members, so the combo
    // and the list can be filled only after it.
    CZcUiDialog::OnInitDialog();
    GetDlgItem(ResId::kIdOk)->SetWindowText(LoadResourceString(ResId::kStrInsert));
    GetDlgItem(ResId::kIdCancel)->SetWindowText(LoadResourceString(ResId::kStrClose));
    SetWindowText(LoadResourceString(ResId::kStrSigns));
    FillDestinationCombo(destinationCombo_);
    // The selection needs existing items, so the combo is filled first.
    destinationCombo_.SetCurSel(options.destination);
    FillHeadList();
    return true;
}

void Swiatla_dlg::FillHeadList()
{
    std::vector<std::uint32_t> icons;
    for (const M_RoadSign& head : catalogue_)
        icons.push_back(head.iconId);
    AttachCatalogueImages(headList_, images_, kSignalHeadsImageList, icons);
    for (int row = 0; row < static_cast<int>(catalogue_.size()); ++row)
        headList_.InsertItem(row, catalogue_[row].symbol, row);
}

// Insert, or Enter: the dialog stays open for the next head.
void Swiatla_dlg::OnOK()
{
    const int row = headList_.GetSelectionMark();
    // Without a selection the code is empty, and loading its template tells the user so.
    const std::string code = row >= 0 ? headList_.GetItemText(row, 0) : std::string();
    // Gives the editor control while the modal dialog is still running, so that the prompts can
    // take input. CompleteEditorCommand must follow to hand control back. The base OnOK is not
    // called, as it would end the dialog.
    BeginEditorCommand();
    InsertSignalHead(code);
    CompleteEditorCommand();
    UpdateData(false);
}
