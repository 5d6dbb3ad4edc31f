/*
 * Asks for everything needed to label posts with their chainage and gathers it in one
 * AxisChainage, which LabelPosts then reads. The axis comes first because LoadAxisState needs its
 * id, and the prompts after it offer the values then held in the struct as defaults. The state is
 * written back once both questions are answered, so a cancelled prompt leaves the stored state
 * alone.
 */
#include "marvo/kilometrage/kilometrage_command.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <strings.h>
#include <vector>

#include "marvo/kilometrage/axis_state.h"
#include "marvo/kilometrage/post_labels.h"
#include "marvo/kilometrage/post_selection.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/pick_input.h"
#include "marvo/toolkit/polyline_editing.h"
#include "marvo/toolkit/resource_text.h"
#include "marvo/toolkit/value_input.h"
#include "platform/db/curve.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"

namespace {

// The road axis the user picks: a curve as it is, an old-style 2-D polyline replaced by its
// lightweight equivalent as road edges are; nothing when nothing usable was picked (the
// toolkit has said why).
std::optional<ZcDbObjectId> PickAxis()
{
    PrintText(LoadResourceString(ResId::kPromptRoadAxis));
    ZcDbEntity* picked = nullptr;
    ZcGePoint3d pickPoint;
    if (!PickEntity(picked, pickPoint, ZcDb::kForRead))
        return std::nullopt;
    // Type and id are read before close(), as the pointer must not be used afterwards; from here
    // on the id alone stands for the entity.
    const bool isCurve = picked->isKindOf(ZcDbCurve::desc());
    const ZcDbObjectId id = picked->objectId();
    picked->close();
    if (isCurve)
        return id;
    const ZcDbObjectId converted = ConvertToPolyline(id);
    if (converted.isNull())
        return std::nullopt;
    return converted;
}

// Beyond a million kilometres a label would only show digits no road has.
constexpr double kMaxStartKm = 1e9;

// Asks until the value is in range or the prompt is cancelled, and changes the struct only on
// success. The value is in metres despite its name, as it is added to a distance along the axis:
// 1234.56 gives "km 1+234.56".
bool AskStartKm(AxisChainage& chainage)
{
    for (;;) {
        double startKm = 0.0;
        if (GetDistanceDefault(LoadResourceString(ResId::kPromptStartKilometrage), startKm,
                               chainage.startKm) != RTNORM)
            return false;
        if (std::fabs(startKm) <= kMaxStartKm) {
            chainage.startKm = startKm;
            return true;
        }
        char value[32];
        std::snprintf(value, sizeof value, "%.15g", startKm);
        PrintError(FormatResourceString(ResId::kMsgStartKmOutOfRange, value));
    }
}

bool AskDirection(AxisChainage& chainage)
{
    const std::string yes = LoadResourceString(ResId::kStrYes);
    const std::string no = LoadResourceString(ResId::kStrNo);
    std::string answer;
    if (GetKeyword(yes + " " + no, LoadResourceString(ResId::kPromptDirectionConsistent), answer,
                   chainage.reversed ? no : yes) != RTNORM)
        return false;
    // Case does not matter, and an answer other than the "no" keyword means not reversed. Reversed
    // counts from the far end: on a 500 m axis starting at 1000, a post at 120 m gets 1380 instead
    // of 1120.
    chainage.reversed = strcasecmp(answer.c_str(), no.c_str()) == 0;
    return true;
}

}  // namespace

void KilometrageCommand()
{
    const std::optional<ZcDbObjectId> axis = PickAxis();
    if (!axis)
        return;
    const std::vector<ZcDbObjectId> posts = SelectPosts();
    AxisChainage chainage;
    chainage.axis = *axis;
    LoadAxisState(chainage);
    if (!AskStartKm(chainage) || !AskDirection(chainage))
        return;
    WriteAxisState(chainage);
    chainage.settings = ReadDrawingSettings();
    LabelPosts(chainage, posts);
    // Must follow LabelPosts, which still reads the text height from these settings.
    FreeDrawingSettings(chainage.settings);
}
