/*
 * Shows edit controls: a single-line field, and a text box for multi-line and rich edits. Both
 * report the whole text after a change and take it back through Show. The text box also applies
 * alignment, font height and colours, which it rebuilds from the widget's original font and
 * palette whenever they differ from the look last shown.
 */
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTextEdit>

#include "hosts/studio/dialogs/control_kinds.h"
#include "platform/ui/control_state.h"
#include "platform/ui/rich_edit.h"

namespace {

class LineEdit : public ControlWidget {
public:
    LineEdit(const ControlState& state, QWidget* parent, ActionSink report) : edit_(new QLineEdit(parent))
    {
        // The pattern also accepts the empty string, so the user can clear the field. The line
        // edit owns the validator.
        if (state.Has(ControlStyle::kDigitsOnly))
            edit_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit_));
        const int id = state.layout.id;
        // textEdited is emitted for the user's edits but not for setText, so Show causes no
        // report.
        QObject::connect(edit_, &QLineEdit::textEdited, [report, id](const QString& text) {
            report(DialogAction::SetText(id, text.toStdString()));
        });
    }

    QWidget* Widget() override { return edit_; }

    void Show(const ControlState& state) override
    {
        const QString text = QString::fromStdString(state.text);
        // setText moves the caret to the end, so writing back the text the user has just typed
        // would disturb typing in the middle.
        if (edit_->text() != text)
            edit_->setText(text);
    }

private:
    QLineEdit* edit_;
};

Qt::Alignment AlignmentOf(int paragraphAlignment)
{
    switch (paragraphAlignment) {
    case PFA_CENTER: return Qt::AlignHCenter;
    case PFA_RIGHT: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

QColor ColourOf(COLORREF colour)
{
    // A COLORREF holds red in its lowest byte: 0x0000FF is pure red, QColor(255, 0, 0).
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// What the text box shows of a control besides its text.
struct TextLook {
    int alignment = 0;
    CharFormat charFormat;
    COLORREF background = CLR_NONE;

    // Compares just the character format fields that Show applies. A field newly used there must
    // be added here too, or a change to it alone would not be shown.
    bool operator==(const TextLook& other) const
    {
        return alignment == other.alignment && charFormat.heightTwips == other.charFormat.heightTwips &&
               charFormat.colour == other.charFormat.colour && charFormat.autoColour == other.charFormat.autoColour &&
               background == other.background;
    }
};

// Plain text with the control's default character format applied to all of it: its height,
// its colour (unless automatic) and the background.
class TextBox : public ControlWidget {
public:
    // The font and palette are copied before Show alters them, so that a look without a height or
    // colour of its own can return to them.
    TextBox(const ControlState& state, QWidget* parent, ActionSink report)
        : edit_(new QTextEdit(parent)), defaultFont_(edit_->font()), defaultPalette_(edit_->palette())
    {
        edit_->setAcceptRichText(false);
        const int id = state.layout.id;
        // Unlike textEdited, textChanged also fires for setPlainText. DialogWindow drops the
        // reports that arise while it shows state.
        QObject::connect(edit_, &QTextEdit::textChanged, [this, report, id] {
            report(DialogAction::SetText(id, edit_->toPlainText().toStdString()));
        });
    }

    QWidget* Widget() override { return edit_; }

    void Show(const ControlState& state) override
    {
        const QString text = QString::fromStdString(state.text);
        if (edit_->toPlainText() != text)
            edit_->setPlainText(text);
        const TextLook look{state.alignment, state.charFormat, state.background};
        if (look == shownLook_)
            return;
        shownLook_ = look;
        QTextOption option = edit_->document()->defaultTextOption();
        option.setAlignment(AlignmentOf(look.alignment));
        edit_->document()->setDefaultTextOption(option);
        QFont font = defaultFont_;
        // A twip is a twentieth of a point, so 165 gives 8.25 points. A height of 0 keeps the
        // default font's size.
        if (look.charFormat.heightTwips > 0)
            font.setPointSizeF(look.charFormat.heightTwips / 20.0);
        edit_->setFont(font);
        QPalette palette = defaultPalette_;
        if (!look.charFormat.autoColour)
            palette.setColor(QPalette::Text, ColourOf(look.charFormat.colour));
        if (look.background != CLR_NONE)
            palette.setColor(QPalette::Base, ColourOf(look.background));
        edit_->setPalette(palette);
    }

private:
    QTextEdit* edit_;
    QFont defaultFont_;
    QPalette defaultPalette_;
    // An alignment of -1 is no PFA_ value, so the first Show finds a difference and applies the
    // look.
    TextLook shownLook_{-1, {}, CLR_NONE};
};

}  // namespace

std::unique_ptr<ControlWidget> MakeLineEdit(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<LineEdit>(state, parent, std::move(report));
}

std::unique_ptr<ControlWidget> MakeTextBox(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<TextBox>(state, parent, std::move(report));
}
