/*
 * Shows a combo box control and reports what the user picks or types. A pick goes out as an index,
 * typing in the editable form as the whole text of the field. Show works in a fixed order, items,
 * then selection, then text, because each step in Qt can overwrite what the next one sets.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "hosts/studio/dialogs/control_kinds.h"
#include "platform/ui/control_state.h"

namespace {

// A drop-down list, or with the drop-down style one whose edit field takes typing. The
// template's height is that of the open list; the closed box keeps the height of one line.
class ComboBox : public ControlWidget {
public:
    ComboBox(const ControlState& state, QWidget* parent, ActionSink report) : combo_(new QComboBox(parent))
    {
        const int id = state.layout.id;
        QObject::connect(combo_, &QComboBox::activated, [report, id](int index) { report(DialogAction::Select(id, index)); });
        if (!state.Has(ControlStyle::kDropDown))
            return;
        combo_->setEditable(true);
        // Without this, Enter would add the typed text to the list, and Items() would no longer
        // match the control's items.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, [report, id](const QString& text) {
            report(DialogAction::SetText(id, text.toStdString()));
        });
    }

    QWidget* Widget() override { return combo_; }

    void Show(const ControlState& state) override
    {
        // The geometry set from the template has the height of the open list, so it is cut to one
        // line here.
        combo_->resize(combo_->width(), combo_->sizeHint().height());
        // Refilling clears the edit field and the current index, so it is done only when the items
        // differ.
        if (Items() != state.items) {
            combo_->clear();
            for (const std::string& item : state.items)
                combo_->addItem(QString::fromStdString(item));
        }
        // Compared after the refill, since Qt selects item 0 when the first item is added to an
        // empty box; a selection of -1 then has to be put back.
        if (combo_->currentIndex() != state.selection)
            combo_->setCurrentIndex(state.selection);
        // Comes last because setCurrentIndex writes the item's text into the edit field. Without
        // an edit field the shown text follows from the index alone.
        const QString text = QString::fromStdString(state.text);
        if (combo_->isEditable() && combo_->currentText() != text)
            combo_->setEditText(text);
        combo_->view()->setMinimumWidth(state.droppedWidth);
    }

private:
    std::vector<std::string> Items() const
    {
        std::vector<std::string> items;
        for (int i = 0; i < combo_->count(); ++i)
            items.push_back(combo_->itemText(i).toStdString());
        return items;
    }

    QComboBox* combo_;
};

}  // namespace

std::unique_ptr<ControlWidget> MakeComboBox(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<ComboBox>(state, parent, std::move(report));
}
