/*
 * Puts lines, polylines and block references straight into model space for a test and reads back
 * what a command left there. The adders return the object id, by which a test refers to its axis
 * or post later. Labels and LabelTexts go through model space anew at each call, and StoredStateOf
 * reads the extended data of one axis, so a test calls them after the command whose result it
 * checks.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "marvo/settings/xdata.h"
#include "marvo/toolkit/block_attributes.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/script/scripted_dialog_driver.h"
#include "tests/marvo/ui/dialog_session.h"

// A chainage label as written.
struct Label {
    std::string text;
    ZcGePoint3d location;
    double height;
    double rotation;
    std::string layer;
};

// A new drawing whose answers come from a script, with road axes and sign posts of the test's
// own.
class KilometrageSession : public DialogSession<ScriptedDialogDriver> {
public:
    using DialogSession::DialogSession;

    // The append comes first, because the entity has its id only once it is in the drawing. From
    // then on the drawing owns it, so the pointer is released rather than deleted, and close()
    // ends the open state so that others can open the entity.
    template <class Entity>
    static ZcDbObjectId Add(std::unique_ptr<Entity> entity)
    {
        AppendToModelSpace(entity.get());
        const ZcDbObjectId id = entity->objectId();
        entity.release()->close();
        return id;
    }

    static ZcDbObjectId AddLine(const ZcGePoint3d& from, const ZcGePoint3d& to)
    {
        return Add(std::make_unique<ZcDbLine>(from, to));
    }

    static ZcDbObjectId AddPolyline(const std::vector<ZcDbPolyline::Vertex>& vertices,
                                    bool closed = false)
    {
        auto polyline = std::make_unique<ZcDbPolyline>();
        for (const ZcDbPolyline::Vertex& vertex : vertices)
            polyline->addVertexAt(polyline->numVerts(), vertex.point, vertex.bulge);
        polyline->setClosed(closed);
        return Add(std::move(polyline));
    }

    // A reference of the block, which is a circle of radius 1 when the drawing lacks it.
    static ZcDbObjectId AddBlock(const std::string& name, const ZcGePoint3d& at,
                                 double rotation = 0.0)
    {
        // The circle is drawn only on the first call for a name; a definition that is already
        // there is used as it stands.
        if (!FindBlockDefinition(name, ZcDb::kForRead)) {
            const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
            auto circle =
                std::make_unique<ZcDbCircle>(ZcGePoint3d::kOrigin, ZcGeVector3d::kZAxis, 1.0);
            AppendToModelSpace(circle.get(), block.object());
            circle.release()->close();
        }
        const BlockReference reference =
            InsertBlockWithAttributes(name, at, ZcGeScale3d(1.0), rotation);
        return reference->objectId();
    }

    static ZcDbObjectId AddPost(const ZcGePoint3d& at, double rotation = 0.0)
    {
        return AddBlock("Slupek1", at, rotation);
    }

    std::vector<Label> Labels() const
    {
        std::vector<Label> labels;
        // Entities that are not MText give a null pointer and are passed over, so the labels come
        // in model space order.
        for (const ZcDbObjectId id : ModelSpace()) {
            if (const ZcDbObjectPointer<ZcDbMText> text(id, ZcDb::kForRead); text)
                labels.push_back({text->contents(), text->location(), text->textHeight(),
                                  text->rotation(), text->layer()});
        }
        return labels;
    }

    std::vector<std::string> LabelTexts() const
    {
        std::vector<std::string> texts;
        for (const Label& label : Labels())
            texts.push_back(label.text);
        return texts;
    }

    // The axis' extended data of "Marvo" after the name: "t" or "n", then the start.
    struct StoredState {
        std::string direction;
        double startKm;
        bool operator==(const StoredState&) const = default;
    };
    static std::optional<StoredState> StoredStateOf(ZcDbObjectId axisId)
    {
        const ZcDbObjectPointer<ZcDbObject> axis(axisId, ZcDb::kForRead);
        const ResbufChain stored = ReadXData(*axis.object(), "Marvo");
        if (!stored)
            return std::nullopt;
        const resbuf* direction = stored->rbnext;
        // Exactly two values may follow the name, a string (1000) and a real (1040). Anything else
        // yields a text that equals neither direction, so a comparison fails instead of taking the
        // axis for one without data, which gives nullopt.
        if (direction == nullptr || direction->restype != 1000 || direction->rbnext == nullptr ||
            direction->rbnext->restype != 1040 || direction->rbnext->rbnext != nullptr)
            return StoredState{"not the stored form", 0.0};
        return StoredState{direction->resval.rstring, direction->rbnext->resval.rreal};
    }
};
