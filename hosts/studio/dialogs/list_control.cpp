/*
 * Shows a list control as a Qt report or icon view fed from a private item model. An event filter
 * takes mouse presses and moving keys before the view handles them and turns them into Select
 * actions. The highlight follows when a later Show brings the control's new selection. Show
 * refills the model only if the contents differ from the copy kept of the last fill, then sets the
 * selection, then scrolls. Both later steps need the rows to be in the model already.
 */
#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include "hosts/studio/dialogs/control_kinds.h"
#include "hosts/studio/dialogs/framed_report_view.h"
#include "hosts/studio/dialogs/resource_pixmaps.h"
#include "platform/ui/control_state.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"

namespace {

// What the model was last filled from.
struct ListContents {
    std::vector<ListColumn> columns;
    std::vector<std::pair<std::vector<std::string>, int>> rows;  // texts, image
    const CImageList* images = nullptr;
    // Kept beside the pointer because images can be added to a list that stays the same object;
    // the count then shows the change.
    int imageCount = 0;

    // ListColumn is compared field by field, on the three fields that the view displays.
    bool operator==(const ListContents& other) const
    {
        const auto sameColumn = [](const ListColumn& a, const ListColumn& b) {
            return a.heading == b.heading && a.format == b.format && a.width == b.width;
        };
        return std::equal(columns.begin(), columns.end(), other.columns.begin(), other.columns.end(), sameColumn) &&
               rows == other.rows && images == other.images && imageCount == other.imageCount;
    }
};

Qt::Alignment ColumnAlignment(int format)
{
    switch (format) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QIcon ImageOf(const CImageList* images, int image)
{
    // A missing list or an index outside it, such as -1, gives an empty icon, and the row shows
    // its text alone.
    if (!images || image < 0 || image >= images->GetImageCount())
        return {};
    // Scaled to the list's own image size, whatever the size of the icon's pixmap.
    return QIcon(IconPixmap(images->IconId(image)).scaled(images->Width(), images->Height()));
}

// A report view (columns, small images) or an icon view (normal images) of the control's rows.
// The list never changes its own selection: a press anywhere across a row or a moving key
// reports the row, and the selection shown is the control's.
class ListView : public QObject, public ControlWidget {
public:
    ListView(const ControlState& state, QWidget* parent, ActionSink report)
        : iconView_(state.Has(ControlStyle::kIconView)), id_(state.layout.id), report_(std::move(report))
    {
        if (iconView_) {
            auto* icons = new QListView(parent);
            icons->setViewMode(QListView::IconMode);
            icons->setResizeMode(QListView::Adjust);
            icons->setMovement(QListView::Static);
            icons->setWordWrap(true);
            view_ = icons;
        } else {
            auto* report = new FramedReportView(parent);
            report->setRootIsDecorated(false);
            report->setUniformRowHeights(true);
            report->setAllColumnsShowFocus(true);
            reportView_ = report;
            view_ = report;
        }
        // The view owns the model, so both go when the parent widget is destroyed.
        model_ = new QStandardItemModel(view_);
        view_->setModel(model_);
        view_->setSelectionMode(QAbstractItemView::MultiSelection);
        view_->setSelectionBehavior(QAbstractItemView::SelectRows);
        view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Two filters are needed: key presses arrive at the view, mouse events at its viewport.
        view_->installEventFilter(this);
        view_->viewport()->installEventFilter(this);
    }

    QWidget* Widget() override { return view_; }

    void Show(const ControlState& state) override
    {
        // Refilling drops the selection along with the old rows, so the selection has to be set
        // afterwards.
        ShowContents(state);
        ShowSelection(state);
        // Scrolls only when the control's top index has changed since the last Show; otherwise
        // each update would undo the user's own scrolling. The bound skips an index past the last
        // row.
        if (state.topIndex != shownTop_ && state.topIndex < model_->rowCount())
            view_->scrollTo(model_->index(state.topIndex, 0), QAbstractItemView::PositionAtTop);
        // Likewise brings a newly marked row into view, moving the list no further than needed. A
        // mark of -1 means no row.
        if (state.selectionMark != shownMark_ && state.selectionMark >= 0 && state.selectionMark < model_->rowCount())
            view_->scrollTo(model_->index(state.selectionMark, 0), QAbstractItemView::EnsureVisible);
        shownTop_ = state.topIndex;
        shownMark_ = state.selectionMark;
        selectionMark_ = state.selectionMark;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == view_->viewport())
            return MouseEvent(*event);
        if (watched == view_ && event->type() == QEvent::KeyPress)
            return KeyEvent(static_cast<QKeyEvent&>(*event));
        return false;
    }

private:
    void ShowContents(const ControlState& state)
    {
        ListContents contents{state.columns, {}, iconView_ ? state.normalImages : state.smallImages, 0};
        contents.imageCount = contents.images ? contents.images->GetImageCount() : 0;
        for (const ListItem& row : state.rows)
            contents.rows.emplace_back(row.texts, row.image);
        // Most of the cost of an update is saved here, and the scroll position survives when only
        // the selection changed.
        if (contents == shownContents_)
            return;
        shownContents_ = contents;
        // Also removes the headings and column count, which is why both are set up again below.
        model_->clear();
        // An icon view uses just the first text of a row. A report view without columns still gets
        // one, so that its rows can be shown.
        const int columns = iconView_ ? 1 : std::max<int>(1, contents.columns.size());
        model_->setColumnCount(columns);
        for (int column = 0; column < static_cast<int>(contents.columns.size()); ++column)
            model_->setHorizontalHeaderItem(column, new QStandardItem(QString::fromStdString(contents.columns[column].heading)));
        for (const auto& [texts, image] : contents.rows) {
            QList<QStandardItem*> cells;
            for (int column = 0; column < columns; ++column) {
                // A row may hold fewer texts than there are columns; the remaining cells stay
                // empty.
                auto* cell = new QStandardItem(column < static_cast<int>(texts.size()) ? QString::fromStdString(texts[column]) : QString());
                if (column < static_cast<int>(contents.columns.size()))
                    cell->setTextAlignment(ColumnAlignment(contents.columns[column].format));
                cells.append(cell);
            }
            // The image belongs to the row as a whole and is drawn in its first cell.
            cells.front()->setIcon(ImageOf(contents.images, image));
            model_->appendRow(cells);
        }
        if (contents.images)
            view_->setIconSize(QSize(contents.images->Width(), contents.images->Height()));
        if (!reportView_)
            return;
        reportView_->header()->setVisible(!contents.columns.empty());
        // Done after the model is filled, as the header has no sections to size before. A width of
        // 0 or less leaves Qt's default.
        for (int column = 0; column < static_cast<int>(contents.columns.size()); ++column)
            if (contents.columns[column].width > 0)
                reportView_->setColumnWidth(column, contents.columns[column].width);
    }

    void ShowSelection(const ControlState& state)
    {
        QItemSelection selection;
        // Each selected row is added as a range from its first to its last column, so the
        // highlight runs across the whole row.
        for (int row = 0; row < static_cast<int>(state.rows.size()); ++row)
            if (state.rows[row].state & LVIS_SELECTED)
                selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
        QItemSelectionModel* selected = view_->selectionModel();
        if (selected->selection() != selection)
            selected->select(selection, QItemSelectionModel::ClearAndSelect);
        // With no mark the current index is cleared. NoUpdate moves the current row without
        // touching the selection set above.
        const QModelIndex current = state.selectionMark >= 0 ? model_->index(state.selectionMark, 0) : QModelIndex();
        if (selected->currentIndex() != current)
            selected->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }

    // Returning true keeps an event from the view. Presses and releases are consumed whichever
    // button is used, but only the left button reports a row.
    bool MouseEvent(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(event);
            if (mouse.button() == Qt::LeftButton)
                Report(RowAt(mouse.position().toPoint()));
            // The view no longer sees the press, so it has to be given the focus here.
            view_->setFocus(Qt::MouseFocusReason);
            return true;
        }
        case QEvent::MouseButtonRelease: return true;
        // Moves with a button held are consumed so that dragging does not select rows; plain moves
        // pass on.
        case QEvent::MouseMove: return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
        default: return false;
        }
    }

    bool KeyEvent(const QKeyEvent& key)
    {
        const int rows = model_->rowCount();
        // A page is the number of whole rows that fit: a viewport of 180 pixels with rows of 20
        // gives 9. Both lower bounds of 1 matter, since an empty list has a row height hint of -1
        // and a very low viewport would give 0.
        const int page = std::max(1, view_->viewport()->height() / std::max(1, view_->sizeHintForRow(0)));
        const int from = std::max(selectionMark_, 0);
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Left: Report(std::max(from - 1, 0)); return true;
        case Qt::Key_Down:
        // Starts from the mark itself, not from `from`, so that with no mark (-1) Down goes to row
        // 0 rather than row 1.
        case Qt::Key_Right: Report(std::min(selectionMark_ + 1, rows - 1)); return true;
        case Qt::Key_PageUp: Report(std::max(from - page, 0)); return true;
        case Qt::Key_PageDown: Report(std::min(from + page, rows - 1)); return true;
        case Qt::Key_Home: Report(0); return true;
        // In an empty list this is -1, which Report drops.
        case Qt::Key_End: Report(rows - 1); return true;
        default: return false;
        }
    }

    int RowAt(const QPoint& point) const
    {
        if (reportView_)
            return reportView_->RowAcross(point);
        return view_->indexAt(point).row();
    }

    // The one way out for both mouse and keys. It discards rows outside the model, such as the -1
    // of a press below the last row.
    void Report(int row)
    {
        if (row >= 0 && row < model_->rowCount())
            report_(DialogAction::Select(id_, row));
    }

    bool iconView_;
    int id_;
    ActionSink report_;
    QAbstractItemView* view_ = nullptr;
    FramedReportView* reportView_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    ListContents shownContents_;
    int shownTop_ = 0;
    int shownMark_ = -1;
    int selectionMark_ = -1;
};

}  // namespace

std::unique_ptr<ControlWidget> MakeListView(const ControlState& state, QWidget* parent, ActionSink report)
{
    return std::make_unique<ListView>(state, parent, std::move(report));
}
