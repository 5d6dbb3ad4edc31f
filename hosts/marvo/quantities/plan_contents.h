#pragma once

#include <map>
#include <string>
#include <vector>

#include "marvo/settings/drawing_settings.h"

class ZcDbDatabase;

// What a bill of quantities is made from: the description blocks of model space with their
// attributes, and the elements they describe, tied together by the groups that hold both.

enum class DescriptionKind { kHorizontal, kVertical, kSignal };

struct Description {
    DescriptionKind kind;
    std::string handle;
    std::string layer;
    std::map<std::string, std::string> attributes;  // by tag in capitals, values as written
    bool hasElement = false;          // a group holds it together with something else
    std::vector<double> lineLengths;  // lengths of the marking lines grouped with it
};

enum class ElementKind { kPost, kBoard, kArrow, kSignalHead, kInfoTable };

struct Element {
    ElementKind kind;
    std::string handle;
    std::string layer;
    std::string blockName;
    std::vector<std::size_t> descriptions;  // indexes of the descriptions grouped with it
    double width = 0, height = 0;           // an information table's board, in drawing units
};

struct PlanContents {
    std::vector<Description> descriptions;
    std::vector<Element> elements;
};

// Walks the drawing's model space and groups; description blocks are known by the settings'
// block names (without regard to case), elements by the block names the commands give them, and
// information tables, whose blocks are anonymous, by what their block holds.
PlanContents CollectPlanContents(const ZcDbDatabase& db, const DrawingSettings& settings);

// The value of an attribute by its tag (any case); empty when the block has no such attribute.
std::string AttributeValue(const Description& description, const std::string& tag);
