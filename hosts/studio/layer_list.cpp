/*
 * Fills a list widget with one checkable row per layer and passes the user's ticks on as
 * LayerSwitched. Filling a row can set off the same itemChanged signal as a click, so ShowLayers
 * keeps showing_ raised for the whole refill and the handler stays silent.
 */
#include "hosts/studio/layer_list.h"

#include <QPainter>
#include <QPixmap>

#include "platform/db/layer_operations.h"
#include "platform/db/palette.h"

namespace {

constexpr int kSwatchSize = 12;

// A small square of the layer's colour.
QIcon Swatch(const ZcCmColor& color)
{
    const ZcCmRgb rgb = color.isByColor() ? ZcCmRgb{color.red(), color.green(), color.blue()}
                                          : PaletteRgb(static_cast<std::uint8_t>(color.colorIndex()));
    QPixmap swatch(kSwatchSize, kSwatchSize);
    swatch.fill(QColor(rgb.red, rgb.green, rgb.blue));
    QPainter painter(&swatch);
    painter.setPen(Qt::darkGray);
    // A one-pixel outline covers one pixel more than the size given, so 11 puts the right and
    // bottom edges on the last pixel of 12.
    painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
    return QIcon(swatch);
}

}  // namespace

LayerList::LayerList(QWidget* parent) : QListWidget(parent)
{
    setObjectName("layer-list");
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!showing_)
            Q_EMIT LayerSwitched(item->text(), item->checkState() == Qt::Checked);
    });
}

void LayerList::ShowLayers(const ZcDbDatabase& drawing)
{
    showing_ = true;
    clear();
    for (const LayerState& layer : LayerStates(drawing)) {
        auto* item = new QListWidgetItem(Swatch(layer.color), QString::fromStdString(layer.name), this);
        // Not editable: the row's text goes out as the layer's name in LayerSwitched.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(layer.on ? Qt::Checked : Qt::Unchecked);
        if (layer.frozen)
            item->setToolTip(tr("frozen"));
    }
    showing_ = false;
}
