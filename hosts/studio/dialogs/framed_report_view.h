#pragma once

#include <QTreeView>

// The catalogue list's report view: the selected rows that are fully visible get a one-pixel
// outline 2 pixels inside their left and right ends, on top of the selection colouring.
class FramedReportView : public QTreeView {
public:
    using QTreeView::QTreeView;

    // The row at a height in the viewport wherever across the row the point is, -1 for none.
    int RowAcross(const QPoint& point) const;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
