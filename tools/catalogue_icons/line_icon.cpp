#include "tools/catalogue_icons/line_icon.h"

#include <algorithm>
#include <memory>

#include "marvo/lines/line_catalogue.h"
#include "marvo/lines/line_style.h"
#include "platform/db/database.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "tools/catalogue_icons/icon_frame.h"
#include "tools/pictures/model_space.h"

namespace {

constexpr const char* kContinuous = "Continuous";
// Across the line: a 0.12 m line is 4 pixels wide, the pair's lines 16 pixels apart.
constexpr double kPixelsPerMetreAcross = 100.0 / 3.0;
// Along the line the patterns are scaled from this, their periods kept within the bounds.
constexpr double kPixelsPerMetreAlong = 2.4;
constexpr double kShortestPeriod = 10.0, kLongestPeriod = 20.0;
constexpr double kAxisY = kIconSide / 2;

Error LoadLinetype(ZcDbDatabase& drawing, const std::string& name, const std::string& file)
{
    if (name == kContinuous)
        return {};
    const Zcad::ErrorStatus status = drawing.loadLineTypeFile(name, file);
    if (status == Zcad::eOk || status == Zcad::eDuplicateRecordName)
        return {};
    return Error("cannot load the linetype \"" + name + "\" from \"" + file + "\"");
}

double PatternLength(const ZcDbDatabase& drawing, const std::string& name)
{
    ZcDbObjectPointer<ZcDbLinetypeTable> table(drawing.linetypeTableId(), ZcDb::kForRead);
    ZcDbLinetypeTableRecord* linetype = nullptr;
    if (table->getAt(name, linetype, ZcDb::kForRead) != Zcad::eOk)
        return 0.0;
    const double length = linetype->patternLength();
    linetype->close();
    return length;
}

// Pixels a metre of pattern takes, the same for both lines of a pair.
double AlongScale(const ZcDbDatabase& drawing, const M_Linetype& line)
{
    const double period = std::max(PatternLength(drawing, line.linetype),
                                   PatternLength(drawing, line.secondLinetype));
    if (period <= 0.0)
        return 1.0;
    return std::clamp(period * kPixelsPerMetreAlong, kShortestPeriod, kLongestPeriod) / period;
}

void AddLine(ZcDbDatabase& drawing, double y, const std::string& linetype, double width,
             double patternScale)
{
    // A line without width is drawn one pixel thin: on a row of pixels, not between two.
    if (width == 0.0)
        y += 0.5;
    auto line = std::make_unique<ZcDbPolyline>();
    line->addVertexAt(0, {kIconMargin, y});
    line->addVertexAt(1, {kIconSide - kIconMargin, y});
    line->setLinetype(linetype.c_str());
    line->setPlinegen(true);
    line->setLinetypeScale(patternScale);
    line->setConstantWidth(width * kPixelsPerMetreAcross);
    AddToModelSpace(drawing, std::move(line));
}

}  // namespace

Error DrawLineIcon(ZcDbDatabase& drawing, const M_Linetype& line,
                   const std::string& linetypeFile)
{
    for (const std::string& name : {line.linetype, line.secondLinetype}) {
        if (Error error = LoadLinetype(drawing, name, linetypeFile); error.failed())
            return error;
    }
    const double scale = AlongScale(drawing, line);
    if (!IsTwoLineType(line)) {
        AddLine(drawing, kAxisY, line.linetype, line.width, scale);
        return {};
    }
    // The side the user picks for the second linetype is drawn on top.
    const double offset = kPairOffset * kPixelsPerMetreAcross;
    AddLine(drawing, kAxisY + offset, line.secondLinetype, line.width, scale);
    AddLine(drawing, kAxisY - offset, line.linetype, line.width, scale);
    return {};
}
