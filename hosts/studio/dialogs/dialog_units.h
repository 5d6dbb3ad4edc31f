#pragma once

#include <QFont>
#include <QRect>

struct ControlTemplate;
struct DialogTemplate;

// Dialog units in pixels: a quarter of the dialog font's average character width across and an
// eighth of its height down, as templates are designed.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int Across(int units) const { return units * charWidth_ / 4; }
    int Down(int units) const { return units * charHeight_ / 8; }
    QRect Bounds(const ControlTemplate& control) const;

private:
    int charWidth_;
    int charHeight_;
};

// The font the template names, at its size; the system's dialog font stands in for a family
// this machine lacks.
QFont DialogFont(const DialogTemplate& dialog);
