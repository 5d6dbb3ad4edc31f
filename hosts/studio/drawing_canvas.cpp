/*
 * Shows a drawing as a picture made on a worker thread and paints crosshair, snap marker and
 * highlights over it. Changes of view or drawing go through Redraw, which marks a picture as
 * wanted; StartPicture runs one at a time, and PictureFinished takes the result and starts the
 * next if one is wanted by then. Until it arrives, the last picture is painted scaled to the
 * present view. The worker reads the drawing and its index in place, so whoever changes or frees
 * them has to wait for it first. Mouse and keys become signals according to input_.
 */
#include "hosts/studio/drawing_canvas.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <iterator>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/db/database.h"
#include "platform/db/object.h"
#include "platform/db/segment2d.h"
#include "platform/render/entity_index.h"

namespace {

constexpr double kWheelStep = 1.25;   // zoom per notch of the wheel
constexpr int kDragThreshold = 4;     // pixels a press moves before it is a drag
constexpr int kSnapMarkerSize = 6;    // half side, pixels
const QColor kCrosshair(80, 80, 80);
const QColor kRubberBand(0, 120, 215);
const QColor kSnapMarker(230, 120, 0);
const QColor kHighlight(0, 150, 255);
const QColor kWindowFill(0, 90, 255, 40);
const QColor kCrossingFill(0, 180, 60, 40);

// The snap marker's shape: the usual one of each kind.
void PaintSnapMarker(QPainter& painter, const QPointF& at, SnapKind kind)
{
    // Half the marker's side, so a value of 6 gives a square 12 pixels wide.
    const double s = kSnapMarkerSize;
    painter.setPen(QPen(kSnapMarker, 2));
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
    case SnapKind::kEndpoint: painter.drawRect(QRectF(at.x() - s, at.y() - s, 2 * s, 2 * s)); break;
    case SnapKind::kMidpoint:
        painter.drawPolygon(QPolygonF({at + QPointF(0, -s), at + QPointF(s, s), at + QPointF(-s, s)}));
        break;
    case SnapKind::kCentre: painter.drawEllipse(at, s, s); break;
    case SnapKind::kIntersection:
        painter.drawLine(at + QPointF(-s, -s), at + QPointF(s, s));
        painter.drawLine(at + QPointF(-s, s), at + QPointF(s, -s));
        break;
    case SnapKind::kPerpendicular:
        painter.drawPolyline(QPolygonF({at + QPointF(-s, -s), at + QPointF(-s, s), at + QPointF(s, s)}));
        painter.drawPolyline(QPolygonF({at + QPointF(-s, 0), at + QPointF(0, 0), at + QPointF(0, s)}));
        break;
    case SnapKind::kNearest:
        // The corners are listed crosswise, which makes the outline an hourglass and not a square.
        painter.drawPolygon(QPolygonF({at + QPointF(-s, -s), at + QPointF(s, -s), at + QPointF(-s, s), at + QPointF(s, s)}));
        break;
    }
}

// Chords that stand in for one arc segment; a straight segment needs a single line.
constexpr int kArcSteps = 24;
// A selection of a whole plan is told by its count on the command line: drawing every curve of
// it at each mouse move would make the cursor lag.
constexpr std::size_t kMostSelectedShown = 5000;  // chords a highlighted arc segment is drawn with

// A curve as the canvas draws it, through its pixels.
QPainterPath CurvePath(const Path2d& path, const std::function<QPointF(const ZcGePoint2d&)>& pixel)
{
    QPainterPath drawn;
    for (int i = 0; i < SegmentCount(path); ++i) {
        const PathSegment segment = SegmentAt(path, i);
        const double length = SegmentLength(segment);
        const int steps = IsArc(segment) ? kArcSteps : 1;
        // Only the first segment moves the pen. The later ones carry on from where the last line
        // ended, which is why the steps below start at 1.
        if (i == 0)
            drawn.moveTo(pixel(SegmentPointAt(segment, 0.0)));
        for (int step = 1; step <= steps; ++step)
            drawn.lineTo(pixel(SegmentPointAt(segment, length * step / steps)));
    }
    return drawn;
}

// The point kept on the horizontal or vertical through the base, whichever is nearer.
ZcGePoint2d Squared(const ZcGePoint2d& point, const ZcGePoint2d& base)
{
    // From base (0, 0), a point at (10, 3) becomes (10, 0) and one at (3, 10) becomes (0, 10).
    // Equal distances go to the horizontal.
    if (std::abs(point.x - base.x) >= std::abs(point.y - base.y))
        return {point.x, base.y};
    return {base.x, point.y};
}

}  // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is down, and the crosshair would stand
    // still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::BlankCursor);  // the crosshair is the cursor
    // Tells Qt not to clear the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
    view_ = view_.Resized(width(), height());
    connect(&watcher_, &QFutureWatcher<CanvasPicture>::finished, this, &DrawingCanvas::PictureFinished);
}

// The worker holds a bare pointer to the drawing, which its owner may free once the canvas is
// gone.
DrawingCanvas::~DrawingCanvas() { WaitForPicture(); }

void DrawingCanvas::SetDrawing(ZcDbDatabase* drawing, bool keepView)
{
    WaitForPicture();
    snap_.reset();
    hovered_.reset();
    // The same drawing with an index already built needs only the changed entities brought up to
    // date; anything else gets a full build below.
    if (keepView && drawing == drawing_ && index_) {
        DrawingChanged();
        return;
    }
    drawing_ = drawing;
    changed_.clear();
    // The listener only collects ids. The index takes them in at the next DrawingChanged, so many
    // edits cost one update.
    if (drawing)
        drawing->undoHistory().setChangeListener([this](ZcDbObjectId id) { changed_.push_back(id); });
    index_ = drawing_ ? std::make_shared<EntityIndex>(EntityIndex::Build(*drawing_)) : nullptr;
    if (keepView) {
        Redraw();
        return;
    }
    // The old picture belongs to another drawing and must not be shown scaled into the new view.
    picture_ = {};
    ZoomExtents();
}

void DrawingCanvas::DrawingChanged()
{
    // The worker reads the same index through its shared pointer, so update() below must not run
    // beside it.
    WaitForPicture();
    hovered_.reset();
    if (index_ && !changed_.empty()) {
        index_->update(*drawing_, changed_);
        changed_.clear();
    }
    Redraw();
}

void DrawingCanvas::Redraw()
{
    pictureWanted_ = true;
    StartPicture();
    update();
}

// Blocks the calling thread until the picture being drawn, if there is one, is done.
void DrawingCanvas::WaitForPicture()
{
    if (watcher_.isRunning())
        watcher_.waitForFinished();
}

// While held, Redraw still notes that a picture is wanted but none starts, so the drawing can be
// changed without a worker reading it. Letting go starts the picture that was asked for meanwhile.
void DrawingCanvas::HoldPictures(bool hold)
{
    if (hold)
        WaitForPicture();
    held_ = hold;
    StartPicture();
}

void DrawingCanvas::ZoomExtents()
{
    // The index's boxes hold all the entities paint: measuring the drawing again would walk it all.
    if (index_ && !index_->bounds().empty)
        view_ = view_.Fitted(index_->bounds());
    // Makes resizeEvent fit again when the widget changes size; SetView ends this, since the user
    // has then chosen a view.
    fitted_ = true;
    Q_EMIT ViewChanged();
    Redraw();
}

void DrawingCanvas::ZoomBy(double factor)
{
    SetView(view_.ZoomedAbout(width() / 2.0, height() / 2.0, factor));
}

void DrawingCanvas::SetView(const ViewTransform& view)
{
    view_ = view.Resized(width(), height());
    fitted_ = false;
    Q_EMIT ViewChanged();
    Redraw();
}

void DrawingCanvas::SetInput(CanvasInput input, std::optional<ZcGePoint2d> base)
{
    input_ = input;
    base_ = base;
    // Drops a window drag in progress: the release that follows finds no dragFrom_ and does
    // nothing.
    dragFrom_.reset();
    snap_.reset();
    hovered_.reset();
    // What lies under a resting cursor depends on the input, so snap and pick are worked out again
    // without waiting for a move.
    if (cursor_)
        CursorAt(*cursor_);
    update();
}

void DrawingCanvas::SetSelected(const std::vector<ZcDbObjectId>& ids)
{
    selected_.clear();
    // Above the limit no curve is highlighted at all, not just the first 5000.
    if (ids.size() <= kMostSelectedShown) {
        const ZcDbViewReading reading;
        for (const ZcDbObjectId id : ids)
            std::ranges::move(ShapesOf(id), std::back_inserter(selected_));
    }
    update();
}

void DrawingCanvas::StartPicture()
{
    // If a picture is running, pictureWanted_ stays set and PictureFinished comes back here. Ten
    // moves of the view during one slow picture thus lead to one more picture, drawn with the
    // latest view.
    if (!drawing_ || !pictureWanted_ || held_ || watcher_.isRunning())
        return;
    pictureWanted_ = false;
    const ZcDbDatabase* drawing = drawing_;
    const ViewTransform view = view_;
    // The view is copied and the index shared, so later changes to view_ or index_ do not reach
    // the worker; the drawing itself is not copied.
    watcher_.setFuture(
        QtConcurrent::run([drawing, view, index = index_] { return DrawPicture(*drawing, view, index.get()); }));
}

void DrawingCanvas::PictureFinished()
{
    picture_ = watcher_.result();
    StartPicture();  // the view moved on while this one was drawn
    update();
    Q_EMIT PictureDrawn();
}

QPointF DrawingCanvas::Pixel(const ZcGePoint2d& point) const { return {view_.PixelX(point), view_.PixelY(point)}; }

// Snapping applies only while a point is asked for. The aperture is twice the pick box, turned
// into drawing units: a box of 5 pixels at 0.5 units per pixel gives 5 units.
std::optional<SnapPoint> DrawingCanvas::SnapAt(const QPointF& pixel) const
{
    if (input_ != CanvasInput::kPoint || !snapping_ || !index_)
        return std::nullopt;
    SnapRequest request;
    request.cursor = view_.ToDrawing(pixel.x(), pixel.y());
    request.aperture = pickBox_ * 2 * view_.unitsPerPixel;
    request.base = base_;
    return FindSnap(*index_, request);
}

// Only the two inputs that take entities pick; the reach is the pick box in drawing units, half
// the snap aperture.
std::optional<EntityUnderCursor> DrawingCanvas::PickAt(const QPointF& pixel) const
{
    if ((input_ != CanvasInput::kEntityPick && input_ != CanvasInput::kSelection) || !index_)
        return std::nullopt;
    return FindEntityUnderCursor(*index_, view_.ToDrawing(pixel.x(), pixel.y()), pickBox_ * view_.unitsPerPixel);
}

void DrawingCanvas::CursorAt(const QPointF& pixel)
{
    cursor_ = pixel;
    snap_ = SnapAt(pixel);
    hovered_ = PickAt(pixel);
}

// A snap wins over ortho: a snapped point is returned as it is, even off the horizontal or
// vertical through the base.
ZcGePoint2d DrawingCanvas::PointAt(const QPointF& pixel) const
{
    if (const auto snap = SnapAt(pixel))
        return snap->point;
    const ZcGePoint2d point = view_.ToDrawing(pixel.x(), pixel.y());
    return ortho_ && base_ && input_ == CanvasInput::kPoint ? Squared(point, *base_) : point;
}

void DrawingCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture_.image.isNull()) {
        // The last picture where its drawing lies in the view now.
        const ViewTransform& shown = picture_.view;
        // A picture drawn at 2 units per pixel and shown in a view at 1 is scaled by 2. The origin
        // is where the picture's top left corner falls in the view now, so panning shifts it at
        // once.
        const double scale = shown.unitsPerPixel / view_.unitsPerPixel;
        const QPointF origin = Pixel(shown.ToDrawing(0, 0));
        painter.save();
        // Smoothed only when shrunk; an enlarged picture keeps hard pixels until the new one is
        // ready.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale < 1.0);
        painter.setTransform(QTransform(scale, 0, 0, scale, origin.x(), origin.y()));
        painter.drawImage(0, 0, picture_.image);
        painter.restore();
    }
    if (!picture_.error.isEmpty()) {
        painter.setPen(Qt::red);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                         picture_.error);
    }
    PaintOverlay(painter);
}

void DrawingCanvas::PaintOverlay(QPainter& painter) const
{
    if (!cursor_)
        return;
    const QPointF at = *cursor_;
    if (dragFrom_) {
        // Dragging to the left makes a crossing window, dashed and green; to the right a plain
        // one, solid and blue. The release reports the same test.
        const bool crossing = at.x() < dragFrom_->x();
        painter.setPen(QPen(crossing ? QColor(0, 150, 50) : QColor(0, 70, 220), 1, crossing ? Qt::DashLine : Qt::SolidLine));
        painter.setBrush(crossing ? kCrossingFill : kWindowFill);
        painter.drawRect(QRectF(*dragFrom_, at).normalized());
    }
    if (base_ && input_ == CanvasInput::kPoint) {
        painter.setPen(QPen(kRubberBand, 1, Qt::DashLine));
        // Ends where a click would put the point: at the snap, else at the cursor after ortho.
        painter.drawLine(Pixel(*base_), snap_ ? Pixel(snap_->point) : Pixel(PointAt(at)));
    }
    painter.setPen(QPen(kCrosshair, 1));
    painter.drawLine(QPointF(0, at.y()), QPointF(width(), at.y()));
    painter.drawLine(QPointF(at.x(), 0), QPointF(at.x(), height()));
    if (input_ == CanvasInput::kEntityPick || input_ == CanvasInput::kSelection || input_ == CanvasInput::kNone) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(at.x() - pickBox_, at.y() - pickBox_, 2 * pickBox_, 2 * pickBox_));
    }
    painter.setBrush(Qt::NoBrush);
    const auto pixel = [this](const ZcGePoint2d& p) { return Pixel(p); };
    painter.setPen(QPen(kHighlight, 2, Qt::DashLine));
    for (const SnapShape& shape : selected_)
        painter.drawPath(CurvePath(shape.path, pixel));
    if (hovered_) {
        painter.setPen(QPen(kHighlight, 3, Qt::DashLine));
        for (const SnapShape& shape : hovered_->shapes)
            painter.drawPath(CurvePath(shape.path, pixel));
    }
    if (snap_)
        PaintSnapMarker(painter, Pixel(snap_->point), snap_->kind);
}

void DrawingCanvas::resizeEvent(QResizeEvent*)
{
    // The view must know the new size before it is fitted or drawn.
    view_ = view_.Resized(width(), height());
    if (fitted_)
        ZoomExtents();
    else
        Redraw();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_)) {
        panFrom_ = at;
        // A press with Space held counts as a pan even if the mouse never moves, so letting go of
        // Space will not act as Enter.
        pannedWithSpace_ = spaceHeld_;
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (event->button() == Qt::RightButton) {
        Q_EMIT EnterPressed();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // During a selection a press may begin a window, so click or drag is decided at the release.
    if (input_ == CanvasInput::kSelection) {
        dragFrom_ = at;
        return;
    }
    // Points are sent snapped or squared, other clicks as the bare position under the cursor.
    if (input_ != CanvasInput::kNone)
        Q_EMIT Clicked(input_ == CanvasInput::kPoint ? PointAt(at) : view_.ToDrawing(at.x(), at.y()));
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (panFrom_) {
        const QPointF moved = at - *panFrom_;
        // The start moves along with the mouse, so each event pans by the last stretch alone and
        // not by the whole way again.
        panFrom_ = at;
        SetView(view_.Panned(moved.x(), moved.y()));
    }
    // Comes after the pan, since snap and pick are worked out in the view just set.
    CursorAt(at);
    Q_EMIT CursorMoved(snap_ ? snap_->point : view_.ToDrawing(at.x(), at.y()));
    update();
}

void DrawingCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // The end of a pan is handled first, so its release is not taken for a click or a window.
    if (panFrom_ && (event->button() == Qt::MiddleButton || event->button() == Qt::LeftButton)) {
        panFrom_.reset();
        setCursor(Qt::BlankCursor);
        return;
    }
    if (event->button() != Qt::LeftButton || !dragFrom_)
        return;
    const QPointF from = *dragFrom_;
    dragFrom_.reset();
    update();
    // The distance is across plus down: a move of (2, 1) makes 3 and is still a click, while (3,
    // 1) makes 4 and is a window.
    if ((at - from).manhattanLength() < kDragThreshold) {
        Q_EMIT Clicked(view_.ToDrawing(at.x(), at.y()));
        return;
    }
    Q_EMIT WindowDragged(view_.ToDrawing(from.x(), from.y()), view_.ToDrawing(at.x(), at.y()), at.x() < from.x());
}

void DrawingCanvas::wheelEvent(QWheelEvent* event)
{
    // Qt gives 120 for one notch of a common wheel, and finer devices send parts of it: 60 is half
    // a notch, a factor of about 1.12.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    const QPointF at = event->position();
    SetView(view_.ZoomedAbout(at.x(), at.y(), std::pow(kWheelStep, notches)));
    // The zoom changed the scale and so the snap aperture in drawing units; the mouse itself has
    // not moved, so no move event would refresh it.
    CursorAt(at);
}

void DrawingCanvas::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // A held key repeats. Taking the repeats as new presses would clear pannedWithSpace_ after
        // a pan and turn the release into Enter.
        if (!event->isAutoRepeat()) {
            spaceHeld_ = true;
            pannedWithSpace_ = false;
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Q_EMIT EnterPressed(); return;
    case Qt::Key_Escape: Q_EMIT EscapePressed(); return;
    default:
        // Printable text is passed on as typed input; keys without any, such as the arrows, go to
        // the base class.
        if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
            Q_EMIT Typed(event->text());
            return;
        }
        QWidget::keyPressEvent(event);
    }
}

void DrawingCanvas::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    spaceHeld_ = false;
    // Space pressed and let go without a drag is Enter, as on the command line.
    if (!pannedWithSpace_)
        Q_EMIT EnterPressed();
}

void DrawingCanvas::leaveEvent(QEvent*)
{
    // With no cursor_ PaintOverlay paints nothing, so the crosshair does not stay behind at the
    // edge.
    cursor_.reset();
    snap_.reset();
    hovered_.reset();
    update();
}
