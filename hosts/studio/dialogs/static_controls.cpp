/*
 * Makes the label widgets behind a dialog's static texts and pictures. The constructors settle
 * what stays fixed, such as alignment and the way of sizing, and Show then brings in the text or
 * bitmap of each new state. Show may be called again with the same state: both classes compare
 * first and leave an unchanged label alone.
 */
#include <QLabel>

#include "hosts/studio/dialogs/control_kinds.h"
#include "hosts/studio/dialogs/resource_pixmaps.h"
#include "platform/ui/control_state.h"

namespace {

class StaticText : public ControlWidget {
public:
    StaticText(const ControlState& state, QWidget* parent) : label_(new QLabel(parent))
    {
        label_->setWordWrap(true);
        label_->setAlignment(Qt::AlignTop | (state.Has(ControlStyle::kCentred) ? Qt::AlignHCenter : Qt::AlignLeft));
    }

    QWidget* Widget() override { return label_; }

    void Show(const ControlState& state) override
    {
        const QString text = QString::fromStdString(state.text);
        if (label_->text() != text)
            label_->setText(text);
    }

private:
    // Owned by its Qt parent, as is the label of Picture.
    QLabel* label_;
};

// A picture control: a template without a size takes the size of the bitmap it shows.
class Picture : public ControlWidget {
public:
    // Only 0 by 0 counts as no size: a template of 0 by 20 keeps its own layout.
    Picture(const ControlState& state, QWidget* parent)
        : label_(new QLabel(parent)), sizedByBitmap_(state.layout.width == 0 && state.layout.height == 0)
    {
    }

    QWidget* Widget() override { return label_; }

    void Show(const ControlState& state) override
    {
        if (state.imageId == bitmapId_)
            return;
        bitmapId_ = state.imageId;
        const QPixmap pixmap = BitmapPixmap(bitmapId_);
        label_->setPixmap(pixmap);
        // The size follows each new bitmap, so a null pixmap shrinks the label to nothing.
        if (sizedByBitmap_)
            label_->resize(pixmap.size());
    }

private:
    QLabel* label_;
    bool sizedByBitmap_;
    // Starts at 0, so a state with image id 0 looks nothing up until another picture has been
    // shown.
    int bitmapId_ = 0;
};

}  // namespace

std::unique_ptr<ControlWidget> MakeStaticText(const ControlState& state, QWidget* parent)
{
    return std::make_unique<StaticText>(state, parent);
}

std::unique_ptr<ControlWidget> MakePicture(const ControlState& state, QWidget* parent)
{
    return std::make_unique<Picture>(state, parent);
}
