#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QFutureWatcher>
#include <QWidget>

#include "hosts/studio/canvas_picture.h"
#include "hosts/studio/snaps/entity_under_cursor.h"
#include "hosts/studio/snaps/object_snaps.h"
#include "hosts/studio/view_transform.h"
#include "platform/db/object_id.h"

class EntityIndex;

class ZcDbDatabase;

// What the canvas is waiting for: it shows the pick box for picks and selections, the rubber band
// from a base point, and snaps points.
enum class CanvasInput { kNone, kPoint, kEntityPick, kSelection };

// The drawing as the renderer draws it, with pan (middle button, or space and drag), zoom about
// the cursor (wheel), a crosshair, and the user's picks. Pictures are drawn in the background:
// until the new one is there, the last one is shown moved and scaled to the view.
class DrawingCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DrawingCanvas(QWidget* parent = nullptr);
    ~DrawingCanvas() override;

    // The drawing shown (borrowed), fitted into the canvas unless the view is kept; nullptr shows
    // nothing. The canvas hears of the drawing's changes from its undo history: the same drawing
    // given again with its view kept is only brought up to date.
    void SetDrawing(ZcDbDatabase* drawing, bool keepView = false);
    // The drawing has changed: the index follows what changed, and the picture is drawn again.
    void DrawingChanged();
    // The view has changed or the picture is wanted again.
    void Redraw();
    // Returns once no picture is being drawn: the drawing may change after it.
    void WaitForPicture();
    // While held, no picture is started (a command may change the drawing): the last one is shown
    // moved and scaled. Holding waits for the picture being drawn.
    void HoldPictures(bool hold);
    void ZoomExtents();
    void ZoomBy(double factor);  // about the canvas centre
    const ViewTransform& View() const { return view_; }
    void SetView(const ViewTransform& view);

    void SetInput(CanvasInput input, std::optional<ZcGePoint2d> base = std::nullopt);
    void SetSnapping(bool on) { snapping_ = on; }
    bool Snapping() const { return snapping_; }
    void SetOrtho(bool on) { ortho_ = on; }
    bool Ortho() const { return ortho_; }
    // What a selection prompt has gathered so far, shown highlighted until the prompt ends.
    void SetSelected(const std::vector<ZcDbObjectId>& ids);
    // The pick box's half side in pixels.
    void SetPickBox(int pixels) { pickBox_ = pixels; }
    // The point a click at the pixel would give now: snapped, or kept square to the base in ortho.
    ZcGePoint2d PointAt(const QPointF& pixel) const;
    // The picture shown last, and why it could not be drawn when it could not.
    const CanvasPicture& Picture() const { return picture_; }
    // True while a picture is being drawn.
    bool Drawing() const { return watcher_.isRunning(); }

Q_SIGNALS:
    void Clicked(ZcGePoint2d point);
    void WindowDragged(ZcGePoint2d from, ZcGePoint2d to, bool crossing);
    void EnterPressed();
    void EscapePressed();
    // Text typed while the canvas has the keyboard: it belongs on the command line.
    void Typed(const QString& text);
    void CursorMoved(ZcGePoint2d point);
    void ViewChanged();
    void PictureDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void StartPicture();
    void PictureFinished();
    void PaintOverlay(QPainter& painter) const;
    std::optional<SnapPoint> SnapAt(const QPointF& pixel) const;
    // What a pick at the pixel would take, highlighted while the cursor is over it.
    std::optional<EntityUnderCursor> PickAt(const QPointF& pixel) const;
    void CursorAt(const QPointF& pixel);
    QPointF Pixel(const ZcGePoint2d& point) const;

    const ZcDbDatabase* drawing_ = nullptr;
    std::shared_ptr<EntityIndex> index_;  // shared with the picture being drawn
    std::vector<ZcDbObjectId> changed_;  // since the index was brought up to date
    ViewTransform view_;
    // The view fits the drawing until the user pans or zooms: a resize fits it again (the canvas
    // gets its size only once the window is shown).
    bool fitted_ = false;
    CanvasPicture picture_;
    QFutureWatcher<CanvasPicture> watcher_;
    bool pictureWanted_ = false;
    bool held_ = false;

    CanvasInput input_ = CanvasInput::kNone;
    std::optional<ZcGePoint2d> base_;
    bool snapping_ = true;
    bool ortho_ = false;
    int pickBox_ = 5;

    std::optional<QPointF> cursor_;
    std::optional<SnapPoint> snap_;
    std::optional<EntityUnderCursor> hovered_;
    std::vector<SnapShape> selected_;
    std::optional<QPointF> panFrom_;
    bool spaceHeld_ = false;
    bool pannedWithSpace_ = false;
    std::optional<QPointF> dragFrom_;  // a selection window being dragged
};
