/*
 * Shows push buttons and check boxes of a running dialog as Qt widgets. The constructors wire the
 * click to the action sink, tagged with the control's id, but leave caption, icon and check mark
 * unset, so nothing appears until the first Show. Later Show calls bring the widget in line with
 * the control's state. The Qt parent owns the widgets; the wrappers hold plain pointers to them.
 */
#include <QCheckBox>
#include <QPushButton>

#include "hosts/studio/dialogs/control_kinds.h"
#include "hosts/studio/dialogs/resource_pixmaps.h"
#include "platform/ui/control_state.h"

namespace {

// A push button, or with the icon style a button showing the icon the control names.
class PushButton : public ControlWidget {
public:
    PushButton(const ControlState& state, QWidget* parent, ActionSink report)
        : button_(new QPushButton(parent)), iconButton_(state.Has(ControlStyle::kIconButton))
    {
        button_->setDefault(state.Has(ControlStyle::kDefaultButton));
        // The lambda outlives this constructor, so it captures a copy of the id rather than the
        // reference to state.
        const int id = state.layout.id;
        QObject::connect(button_, &QPushButton::clicked, [report, id] { report(DialogAction::Click(id)); });
    }

    QWidget* Widget() override { return button_; }

    void Show(const ControlState& state) override
    {
        if (iconButton_) {
            if (state.imageId != iconId_) {
                // The id is remembered because the button's icon can't be compared with it. It
                // starts at 0, so a control whose imageId is 0 keeps a button without an icon.
                iconId_ = state.imageId;
                button_->setIcon(IconPixmap(iconId_));
                // Derived from the button's present size, a 32 by 32 button giving a 28 by 28
                // icon, so the geometry must be set before the first Show; DialogWindow's
                // constructor does that.
                button_->setIconSize(button_->size() - QSize(4, 4));
            }
            return;
        }
        const QString text = QString::fromStdString(state.text);
        if (button_->text() != text)
            button_->setText(text);
    }

private:
    QPushButton* button_;
    bool iconButton_;
    int iconId_ = 0;
};

class CheckBox : public ControlWidget {
public:
    CheckBox(const ControlState& state, QWidget* parent, ActionSink report) : box_(new QCheckBox(parent))
    {
        const int id = state.layout.id;
        // Qt emits clicked for the user's clicks but not for setChecked, so Show does not report
        // its own change.
        QObject::connect(box_, &QCheckBox::clicked,
                         [report, id](bool checked) { report(DialogAction::Check(id, checked)); });
    }

    QWidget* Widget() override { return box_; }

    void Show(const ControlState& state) override
    {
        const QString text = QString::fromStdString(state.text);
        if (box_->text() != text)
            box_->setText(text);
        // Every non-zero check value shows as checked: 2 looks the same as 1.
        if (box_->isChecked() != (state.check != 0))
            box_->setChecked(state.check != 0);
    }

private:
    QCheckBox* box_;
};

}  // namespace

std::unique_ptr<ControlWidget> MakePushButton(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<PushButton>(state, parent, std::move(report));
}

std::unique_ptr<ControlWidget> MakeCheckBox(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<CheckBox>(state, parent, std::move(report));
}
