#include "hosts/studio/dialogs/framed_report_view.h"

#include <algorithm>

#include <QPainter>

namespace {

constexpr int kFrameInset = 2;

}  // namespace

int FramedReportView::RowAcross(const QPoint& point) const
{
    // The first column, or the leftmost one shown when the list is scrolled across.
    return indexAt(QPoint(std::max(0, columnViewportPosition(0)), point.y())).row();
}

void FramedReportView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    const QRect row = option.rect;
    const bool fullyVisible = row.top() >= 0 && row.bottom() < viewport()->height();
    if (!fullyVisible || !selectionModel()->isRowSelected(index.row(), index.parent()))
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::NoBrush);
    // drawRect's outline covers one pixel more than the rectangle across and down.
    painter->drawRect(row.left() + kFrameInset, row.top(), row.width() - 2 * kFrameInset - 1, row.height() - 1);
    painter->restore();
}
