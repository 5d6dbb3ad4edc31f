// Texts: single-line texts, attributes and their definitions, multiline texts.
#include <cmath>

#include "platform/db/attribute.h"
#include "platform/db/mtext.h"
#include "platform/dxf/codepage.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"
#include "platform/dxf/mtext_chunks.h"

// Maps single-line texts, attributes, attribute definitions and multiline texts to their groups.
// The first three share one set of rows, to which each adds its own; multiline texts have a
// separate set with codecs for contents, width and direction. Those codecs keep, next to the
// value, how the file expressed it, so that writing can repeat that form. Reading therefore builds
// state across several calls: chunks are joined one by one, and the direction depends on which of
// its two groups came first.
struct DxfAccess::TextCodecs {
    // The alignment point, written only for a text that is not left-aligned on its baseline.
    static void readAlignment(DxfIn& in, ZcDbText& o, const DxfTag& tag) { o.alignment_ = in.point(tag); }
    static void writeAlignment(DxfOut& out, const ZcDbText& o)
    {
        // One mode other than 0 is enough: hmode_ 1 with vmode_ 0 writes the point. With both 0 it
        // is left out, even if the file had one.
        if (o.hmode_ != 0 || o.vmode_ != 0)
            out.point(11, o.alignment_);
    }

    // Multiline contents in chunks of 250 bytes (3 …) and the last chunk (1).
    static void readContents(DxfIn& in, ZcDbMText& o, const DxfTag& tag)
    {
        // Called once per chunk, so the text grows in file order. A chunk that ends in \U+00
        // followed by one that starts with E9 yields \U+00E9 only after this join, which is why
        // the whole text is decoded and not the chunk alone.
        o.contents_ += in.text(tag);
        // Older files decode their \U+XXXX line by line: one cut between two chunks is decoded
        // once they are joined.
        if (in.database().version() < ZcDbDwgVersion::kR2007)
            o.contents_ = decodeUnicodeEscapes(o.contents_);
    }
    static void writeContents(DxfOut& out, const ZcDbMText& o)
    {
        std::string_view rest = o.contents_;
        // A text of exactly the chunk size needs no 3 and goes out as a single 1. With full cuts
        // of 250, 600 bytes become 250 and 250 under 3, then 100 under 1.
        while (rest.size() > kMTextChunkSize) {
            // The cut is asked for each time because it need not equal the full chunk size. It
            // must be at least 1, or the loop would never end.
            const std::size_t cut = mtextChunkLength(rest);
            out.tag(3, rest.substr(0, cut));
            rest.remove_prefix(cut);
        }
        // Written even when the text is empty, so the contents are closed by a 1 in each case.
        out.tag(1, rest);
    }

    // The wrapping width, written back only where the file gave it.
    static ZcDbObject* makeMText()
    {
        auto* text = new ZcDbMText;
        // Texts made for reading start without a given width, and readWidth sets the flag when a
        // 41 arrives. The MTEXT entry must use this maker in place of make<ZcDbMText>, or the flag
        // would keep whatever the constructor gives it.
        text->widthGiven_ = false;
        return text;
    }
    static void readWidth(DxfIn& in, ZcDbMText& o, const DxfTag& tag)
    {
        o.width_ = in.real(tag);
        // The flag and not the value decides on writing, so a width of 0 that the file gave is
        // written back.
        o.widthGiven_ = true;
    }
    static void writeWidth(DxfOut& out, const ZcDbMText& o)
    {
        if (o.widthGiven_)
            out.real(41, o.width_);
    }

    // The direction of a multiline text: a vector (11), the angle (50) some writers give, or
    // both; the vector wins when both are given. Written back in the form it was read.
    static void readDirection(DxfIn& in, ZcDbMText& o, const DxfTag& tag)
    {
        using Form = ZcDbMText::DirectionForm;
        if (tag.code == 11) {
            o.direction_ = in.point(tag).asVector();
            // An angle that came earlier has already set direction_; the vector has just replaced
            // it, and kBoth records that the two groups were there.
            o.directionForm_ = o.directionForm_ == Form::kAngle ? Form::kBoth : Form::kVector;
            return;
        }
        // Kept in degrees as read, so writing it back involves no conversion through radians.
        o.angleDegrees_ = in.real(tag);
        // With 11 before 50 the direction stays as the vector gave it, and the angle is only
        // remembered for writing.
        if (o.directionForm_ == Form::kVector) {
            o.directionForm_ = Form::kBoth;
            return;
        }
        o.directionForm_ = Form::kAngle;
        const double a = in.angle(tag);
        // The angle alone gives a unit vector in the XY plane: 90 degrees becomes (0, 1, 0), up to
        // rounding.
        o.direction_ = ZcGeVector3d(std::cos(a), std::sin(a), 0.0);
    }
    static void writeDirection(DxfOut& out, const ZcDbMText& o)
    {
        using Form = ZcDbMText::DirectionForm;
        // Any form but a lone angle writes the vector, so a text whose file gave neither group
        // goes out with a 11.
        if (o.directionForm_ != Form::kAngle)
            out.point(11, {o.direction_.x, o.direction_.y, o.direction_.z});
        if (o.directionForm_ == Form::kAngle || o.directionForm_ == Form::kBoth)
            out.real(50, o.angleDegrees_);
    }
};

void DxfAccess::addTexts(std::vector<DxfClass>& classes)
{
    using C = TextCodecs;
    static const DxfCodec alignment = makeCodec<ZcDbText, C::readAlignment, C::writeAlignment>({11});
    static const DxfCodec contents = makeCodec<ZcDbMText, C::readContents, C::writeContents>({3, 1});
    static const DxfCodec width = makeCodec<ZcDbMText, C::readWidth, C::writeWidth>({41});
    static const DxfCodec direction = makeCodec<ZcDbMText, C::readDirection, C::writeDirection>({11, 50});

    // Builds the rows of TEXT, ATTRIB and ATTDEF: the shared ones belong to part 1, and the
    // caller's own are for part 2.
    const auto textRows = [](std::vector<DxfField> own) {
        std::vector<DxfField> rows = {
            optional(1, 39, DxfKind::kDouble, at<&ZcDbText::thickness_>, 0),
            field(1, 10, DxfKind::kPoint, at<&ZcDbText::position_>),
            field(1, 40, DxfKind::kDouble, at<&ZcDbText::height_>),
            field(1, 1, DxfKind::kString, at<&ZcDbText::text_>),
            optional(1, 50, DxfKind::kAngle, at<&ZcDbText::rotation_>, 0),
            optional(1, 41, DxfKind::kDouble, at<&ZcDbText::widthFactor_>, 1),
            optional(1, 51, DxfKind::kAngle, at<&ZcDbText::oblique_>, 0),
            field(1, 7, DxfKind::kName, at<&ZcDbText::style_>),
            optional(1, 71, DxfKind::kInt16, at<&ZcDbText::generation_>, 0),
            optional(1, 72, DxfKind::kInt16, at<&ZcDbText::hmode_>, 0),
            codec(1, alignment),
            optional(1, 210, DxfKind::kVector, at<&ZcDbText::normal_>, 1),
        };
        // The own rows go behind the shared ones, so part 2 follows part 1.
        rows.insert(rows.end(), own.begin(), own.end());
        return entityRows(rows);
    };

    // The marker AcDbText stands twice on purpose: the vertical mode belongs to the second one,
    // part 2, apart from the horizontal mode in part 1.
    classes.push_back({"TEXT", descOf<ZcDbText>, {"AcDbEntity", "AcDbText", "AcDbText"}, textRows({
        optional(2, 73, DxfKind::kInt16, at<&ZcDbText::vmode_>, 0),
    }), make<ZcDbText>, true});
    // Here 73 is the field length and the vertical mode moves to 74, so vmode_ can't be one of the
    // shared rows.
    classes.push_back({"ATTRIB", descOf<ZcDbAttribute>, {"AcDbEntity", "AcDbText", "AcDbAttribute"}, textRows({
        field(2, 2, DxfKind::kString, at<&ZcDbAttributeBase::tag_>),
        field(2, 70, DxfKind::kInt16, at<&ZcDbAttributeBase::flags_>),
        optional(2, 73, DxfKind::kInt16, at<&ZcDbAttributeBase::fieldLength_>, 0),
        optional(2, 74, DxfKind::kInt16, at<&ZcDbText::vmode_>, 0),
    }), make<ZcDbAttribute>, true});
    classes.push_back({"ATTDEF", descOf<ZcDbAttributeDefinition>, {"AcDbEntity", "AcDbText", "AcDbAttributeDefinition"}, textRows({
        field(2, 3, DxfKind::kString, at<&ZcDbAttributeDefinition::prompt_>),
        field(2, 2, DxfKind::kString, at<&ZcDbAttributeBase::tag_>),
        field(2, 70, DxfKind::kInt16, at<&ZcDbAttributeBase::flags_>),
        optional(2, 73, DxfKind::kInt16, at<&ZcDbAttributeBase::fieldLength_>, 0),
        optional(2, 74, DxfKind::kInt16, at<&ZcDbText::vmode_>, 0),
    }), make<ZcDbAttributeDefinition>, true});
    // Contents and direction are single rows although each covers two codes: 3 and 1, 11 and 50.
    // Code 11 is the direction here, while in the other three classes it is the alignment point.
    classes.push_back({"MTEXT", descOf<ZcDbMText>, {"AcDbEntity", "AcDbMText"}, entityRows({
        field(1, 10, DxfKind::kPoint, at<&ZcDbMText::location_>),
        field(1, 40, DxfKind::kDouble, at<&ZcDbMText::height_>),
        codec(1, width),
        field(1, 71, DxfKind::kInt16, at<&ZcDbMText::attachment_>),
        field(1, 72, DxfKind::kInt16, at<&ZcDbMText::flow_>),
        codec(1, contents),
        field(1, 7, DxfKind::kName, at<&ZcDbMText::style_>),
        optional(1, 210, DxfKind::kVector, at<&ZcDbMText::normal_>, 1),
        codec(1, direction),
        optional(1, 73, DxfKind::kInt16, at<&ZcDbMText::spacingStyle_>, 1),
        optional(1, 44, DxfKind::kDouble, at<&ZcDbMText::spacingFactor_>, 1),
    }), C::makeMText, true});
}
