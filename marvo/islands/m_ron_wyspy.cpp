#include "marvo/islands/m_ron_wyspy.h"

#include <optional>
#include <variant>

#include "marvo/islands/island_drawing.h"
#include "marvo/islands/island_fields.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/point_input.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"
#include "platform/ui/data_exchange.h"

M_Ron_wyspy::M_Ron_wyspy() : CZcUiDialog(ResId::kDlgIslands)
{
    AddHandler(ResId::Islands::kTypeCombo, CBN_SELCHANGE, [this] { OnTypeChanged(); });
}

void M_Ron_wyspy::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, ResId::Islands::kTypeCombo, typeCombo_);
    DDX_Control(dx, ResId::Islands::kPicture, picture_);
    for (const IslandField& field : IslandFields()) {
        if (const auto* text = std::get_if<std::string IslandParameters::*>(&field.field)) {
            DDX_Text(dx, field.editId, parameters.**text);
            continue;
        }
        double& value = parameters.*std::get<double IslandParameters::*>(field.field);
        DDX_Text(dx, field.editId, value);
        if (field.range)
            DDV_MinMaxDouble(dx, value, field.range->min, field.range->max);
    }
}

bool M_Ron_wyspy::OnInitDialog()
{
    CZcUiDialog::OnInitDialog();
    AddTooltips();
    GetDlgItem(ResId::kIdCancel)->SetWindowText(LoadResourceString(ResId::kStrClose));
    SetWindowText(LoadResourceString(ResId::kStrIslands));
    typeCombo_.AddString(LoadResourceString(ResId::kStrTriangleIsland));
    typeCombo_.AddString(LoadResourceString(ResId::kStrParallelIsland));
    typeCombo_.SetCurSel(static_cast<int>(IslandType::Triangle));
    ShowParameters();
    return true;
}

// The dialog works without tooltips when they cannot be made.
void M_Ron_wyspy::AddTooltips()
{
    if (!tooltips_.Create(this))
        return;
    for (const IslandField& field : IslandFields()) {
        tooltips_.AddTool(GetDlgItem(field.editId), field.tooltipId);
        tooltips_.AddTool(GetDlgItem(field.labelId), field.tooltipId);
    }
    tooltips_.Activate(true);
}

IslandType M_Ron_wyspy::SelectedType() const
{
    return typeCombo_.GetCurSel() == static_cast<int>(IslandType::Triangle) ? IslandType::Triangle
                                                                            : IslandType::Parallel;
}

// The picture of the selected type and the record in the edits; what was typed since the last
// OK is replaced.
void M_Ron_wyspy::ShowParameters()
{
    picture_.SetBitmap(SelectedType() == IslandType::Triangle ? ResId::kBmpTriangleIsland
                                                              : ResId::kBmpParallelIsland);
    UpdateData(false);
}

void M_Ron_wyspy::OnTypeChanged()
{
    ApplyIslandPresets(parameters, SelectedType());
    ShowParameters();
}

// A field that does not read has been reported; the arm is drawn with what was read.
void M_Ron_wyspy::OnOK()
{
    UpdateData(true);
    BeginEditorCommand();
    DrawOneArm();
    CompleteEditorCommand();
    ShowParameters();
}

// P1 where the arm's axis meets the roundabout's outer circle, P2 further out on the axis.
void M_Ron_wyspy::DrawOneArm()
{
    ZcGePoint3d P1, P2;
    if (GetPointById(P1, std::nullopt, ResId::kPromptFirstPoint) != RTNORM)
        return;
    if (GetPointById(P2, P1, ResId::kPromptDirection) != RTNORM)
        return;
    if (SelectedType() == IslandType::Triangle)
        DrawTriangleIsland(parameters, P1, P2);
    else
        DrawParallelIsland(parameters, P1, P2);
}
