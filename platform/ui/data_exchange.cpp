/*
 * Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
 * sets. Each DDX function finds its control through Field, which returns null once the pass has
 * failed, so the first error turns the later exchanges into no-ops. Numbers travel as text:
 * ParseNumber reads them, FormatDialogNumber writes them. A DDV check belongs right after the DDX
 * call for the same field.
 */
#include "platform/ui/data_exchange.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>

#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace {

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" fails, and so does "3.5" for an int, where parsing
    // stops at the point. An overflowing number sets error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // from_chars reads "inf" and "nan" as valid numbers; they are rejected here.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// The control a field is exchanged with, or none after a failure; an id the dialog does not
// have fails the exchange with a message naming it.
ControlState* Field(CDataExchange* dx, int controlId)
{
    if (dx->Failed())
        return nullptr;
    ControlState* control = dx->Dialog().FindControl(controlId);
    if (!control) {
        dx->Fail("Dialog " + std::to_string(dx->Dialog().TemplateId()) + " has no control " +
                 std::to_string(controlId) + ".");
        return nullptr;
    }
    dx->lastControlId = controlId;
    return control;
}

template <typename Number>
void ExchangeNumber(CDataExchange* dx, int controlId, Number& value, const char* badNumberMessage)
{
    ControlState* control = Field(dx, controlId);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate) {
        control->text = FormatDialogNumber(static_cast<double>(value));
        return;
    }
    const std::optional<Number> parsed = ParseNumber<Number>(control->text);
    // A failed parse returns before the assignment, so the member keeps its old value.
    if (!parsed) {
        dx->Fail(badNumberMessage);
        return;
    }
    value = *parsed;
}

void CheckRange(CDataExchange* dx, bool inRange, const char* what, double minimum, double maximum)
{
    // After a failed read, the value is still the old one, so testing it could bring up a second,
    // misleading message.
    if (!dx->m_bSaveAndValidate || dx->Failed() || inRange)
        return;
    dx->Fail(std::string("Please enter ") + what + " between " + FormatDialogNumber(minimum) + " and " +
             FormatDialogNumber(maximum) + ".");
}

}  // namespace

void CDataExchange::Fail(const std::string& message)
{
    failed_ = true;
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

std::string FormatDialogNumber(double value)
{
    char text[32];
    // Fifteen significant digits hide binary rounding, so 0.1 shows as 0.1. A long result such as
    // -1.23456789012345e-308 has 22 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void DDX_Control(CDataExchange* dx, int controlId, CWnd& control)
{
    // Runs in both directions, because binding transfers no value; BindControl skips a member that
    // is already attached.
    if (Field(dx, controlId))
        dx->Dialog().BindControl(controlId, control);
}

void DDX_Text(CDataExchange* dx, int controlId, int& value)
{
    ExchangeNumber(dx, controlId, value, "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int controlId, double& value)
{
    ExchangeNumber(dx, controlId, value, "Please enter a number.");
}

void DDX_Text(CDataExchange* dx, int controlId, std::string& value)
{
    ControlState* control = Field(dx, controlId);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = control->text;
    else
        control->text = value;
}

void DDX_Check(CDataExchange* dx, int controlId, int& value)
{
    ControlState* control = Field(dx, controlId);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = control->check;
    else
        control->check = value;
}

void DDX_CBIndex(CDataExchange* dx, int controlId, int& index)
{
    ControlState* control = Field(dx, controlId);
    if (!control)
        return;
    // Going through CComboBox keeps the edit text in step with the selection and leaves both
    // unchanged when index is out of range.
    CComboBox combo;
    combo.Attach(control);
    if (dx->m_bSaveAndValidate)
        index = combo.GetCurSel();
    else
        combo.SetCurSel(index);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    CheckRange(dx, value >= minimum && value <= maximum, "an integer", minimum, maximum);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minimum, double maximum)
{
    CheckRange(dx, value >= minimum && value <= maximum, "a number", minimum, maximum);
}
