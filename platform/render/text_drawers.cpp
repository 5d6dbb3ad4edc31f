/*
 * Turns single-line and multiline text entities into text runs for the target's sink. DrawText
 * works out the height, stretch, rotation and anchor of its one line itself, while DrawMText
 * leaves wrapping and line positions to LayoutMText. Both build a transform from text space to the
 * canvas's world and hand their lines to SendLine, which adds the line's own offset, slant and
 * width factor.
 */
#include <algorithm>
#include <cmath>

#include "platform/db/mtext.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/text.h"
#include "platform/db/text_measure.h"
#include "platform/render/entity_drawers.h"
#include "platform/render/mtext_layout.h"
#include "platform/render/plane_paths.h"

namespace {

// Moves a point right by tan(oblique) times its height above the baseline: at 30 degrees, a point
// 10 up moves about 5.77.
Affine2d Shear(double oblique) { return {1, 0, std::tan(oblique), 1, 0, 0}; }

// Sends one laid-out line: textToWorld places the line's stretched space, where the line starts
// at (x, baseline); the run itself is in unstretched glyph units.
void SendLine(std::u32string text, const std::string& fontName, double height,
              double widthFactor, double oblique, const LineMeasure& m, double x, double baseline,
              const Affine2d& textToWorld, const DrawTarget& target)
{
    TextRun run;
    run.text = std::move(text);
    run.fontName = fontName;
    run.height = height;
    // The measured width already includes the width factor, and toWorld applies it again, so it is
    // divided out here: 30 at a factor of 1.5 becomes 20. The factor must not be zero.
    run.width = m.width / widthFactor;
    run.bottom = m.bottom;
    run.top = m.top;
    run.color = target.look.color;
    // The rightmost transform acts first: glyphs are widened, slanted, moved to the line's start
    // and then placed. Slanting after widening keeps the width factor from changing the slant.
    run.toWorld = textToWorld * Affine2d::translation(x, baseline) * Shear(oblique) *
                  Affine2d::scaling(widthFactor, 1.0);
    target.sink.text(run);
}

// Where the text's anchor point lies relative to the start of its base line.
struct Anchor {
    double dx = 0.0, dy = 0.0;
};

// Gives the offset that is added to the anchor point to reach the start of the baseline. Centred
// text 40 wide has dx = -20, right-aligned text dx = -40.
Anchor AnchorOf(const ZcDbText& text, const LineMeasure& m)
{
    const auto h = text.horizontalMode();
    Anchor a;
    if (h == ZcDbText::kTextCenter || h == ZcDbText::kTextMid) a.dx = -m.width / 2.0;
    if (h == ZcDbText::kTextRight) a.dx = -m.width;
    // The middle mode centres on half the text height and ignores the vertical mode.
    if (h == ZcDbText::kTextMid) {
        a.dy = -text.height() / 2.0;
        return a;
    }
    switch (text.verticalMode()) {
    case ZcDbText::kTextBottom: a.dy = m.descent; break;
    case ZcDbText::kTextVertMid: a.dy = -text.height() / 2.0; break;
    case ZcDbText::kTextTop: a.dy = -text.height(); break;
    default: break;
    }
    return a;
}

}  // namespace

// The entity is cast without a check, so callers must pass a ZcDbText. Text without characters or
// without a positive height counts as handled and draws nothing.
bool DrawText(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& text = static_cast<const ZcDbText&>(entity);
    const TextStyleLook& style = target.styles.textStyle(text.textStyleName());
    std::u32string characters = TextCharacters(text.textString());
    double height = text.height();
    // A factor of zero or less becomes 1, since SendLine divides by it.
    double widthFactor = text.widthFactor() > 0 ? text.widthFactor() : 1.0;
    if (characters.empty() || !(height > 0)) return true;
    LineMeasure m = MeasureLine(style.fontName, characters, height, widthFactor);
    ZcGePoint2d origin = text.position().to2d();
    double rotation = text.rotation();
    const auto mode = text.horizontalMode();
    // Only this combination is placed by position(); the other anchored modes use
    // alignmentPoint().
    const bool leftOnBase = mode == ZcDbText::kTextLeft && text.verticalMode() == ZcDbText::kTextBase;
    Anchor anchor;
    if (mode == ZcDbText::kTextAlign || mode == ZcDbText::kTextFit) {
        // Stretched between the two points: fit keeps the height, align scales it too.
        const ZcGePoint2d end = text.alignmentPoint().to2d();
        const double span = origin.distanceTo(end);
        // When the points coincide or the text has no width, there is no direction or ratio to
        // take, and the text keeps its own rotation and size.
        if (span > 0 && m.width > 0) {
            rotation = std::atan2(end.y - origin.y, end.x - origin.x);
            const double k = span / m.width;
            widthFactor *= k;
            if (mode == ZcDbText::kTextAlign) height *= k;
            // Measured again because the changed size also changes the line's width, bottom and
            // top.
            m = MeasureLine(style.fontName, characters, height, widthFactor);
        }
    } else if (!leftOnBase) {
        origin = text.alignmentPoint().to2d();
        anchor = AnchorOf(text, m);
    }
    // Read from the right: rotate about the origin, move to the insertion point, go from object to
    // world coordinates, then apply the surrounding context.
    const Affine2d textToWorld = target.context.toWorld * OcsToWorld(text.normal()) *
                                 Affine2d::translation(origin.x, origin.y) *
                                 Affine2d::rotation(rotation);
    SendLine(std::move(characters), style.fontName, height, widthFactor, text.oblique(), m,
             anchor.dx, anchor.dy, textToWorld, target);
    return true;
}

// The entity must be a ZcDbMText, as the cast is unchecked. One without a positive text height
// draws nothing and still returns true.
bool DrawMText(const ZcDbEntity& entity, const DrawTarget& target)
{
    const auto& mtext = static_cast<const ZcDbMText&>(entity);
    const TextStyleLook& style = target.styles.textStyle(mtext.textStyleName());
    MTextFormat format;
    format.fontName = style.fontName;
    format.height = mtext.textHeight();
    format.widthFactor = style.widthFactor;
    format.wrapWidth = mtext.width();
    format.lineSpacingFactor = mtext.lineSpacingFactor() > 0 ? mtext.lineSpacingFactor() : 1.0;
    // Attachments outside 1 to 9 are brought to the nearest valid one before the layout sees them.
    format.attachment = std::clamp<int>(mtext.attachment(), 1, 9);
    if (!(format.height > 0)) return true;
    const ZcGeVector3d& d = mtext.direction();
    // The rotation comes from the direction vector in plan view; a direction with no x or y part
    // leaves the text level.
    const double rotation = d.x == 0 && d.y == 0 ? 0.0 : std::atan2(d.y, d.x);
    const ZcGePoint2d at = mtext.location().to2d();
    const Affine2d textToWorld = target.context.toWorld * Affine2d::translation(at.x, at.y) *
                                 Affine2d::rotation(rotation);
    for (auto& line : LayoutMText(MTextParagraphs(mtext.contents()), format)) {
        // Empty lines have nothing to draw; skipping them does not move the others, which carry
        // their own positions.
        if (line.text.empty()) continue;
        // The descent is left at 0 because SendLine does not read it; the layout has already fixed
        // the baseline.
        const LineMeasure m{line.width, line.bottom, line.top, 0.0};
        SendLine(std::move(line.text), format.fontName, format.height, format.widthFactor,
                 style.oblique, m, line.x, line.baseline, textToWorld, target);
    }
    return true;
}
