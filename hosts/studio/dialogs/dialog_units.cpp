/*
 * Turns a template's font and dialog units into a Qt font and pixels. The font must be settled
 * first, as the units are measured from it.
 */
#include "hosts/studio/dialogs/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/sys/dialog_template.h"

namespace {

// Average character width the way templates were measured: over the 52 letters, rounded.
int AverageCharWidth(const QFontMetrics& metrics)
{
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds letters / 52 to the nearest whole number in integers: 363 pixels give 363 / 26 = 13,
    // then (13 + 1) / 2 = 7.
    return (letters / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    charWidth_ = AverageCharWidth(metrics);
    charHeight_ = metrics.height();
}

QRect DialogUnits::Bounds(const ControlTemplate& control) const
{
    return {Across(control.x), Down(control.y), Across(control.width), Down(control.height)};
}

QFont DialogFont(const DialogTemplate& dialog)
{
    QFont font = QApplication::font();
    font.setFamilies({QString::fromStdString(dialog.fontName), font.family()});
    font.setPointSize(dialog.fontSize);
    return font;
}
