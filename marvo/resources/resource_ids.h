#pragma once

// Ids of the plug-in's resources: strings, dialog templates and their controls. The same ids in
// both language builds.
namespace ResId {

// Strings: labels and list entries.
constexpr int kStrCancel = 8001;
constexpr int kStrClose = 8002;
constexpr int kStrWidth = 8003;
constexpr int kStrHeight = 8004;
constexpr int kStrTextColor = 8005;
constexpr int kStrTableColor = 8006;
constexpr int kStrTextSize = 8007;
constexpr int kStrTextHeightNotNumeric = 8008;
constexpr int kStrProductName = 8009;
constexpr int kStrSelect = 8010;
constexpr int kStrDraw = 8011;
constexpr int kStrInsert = 8012;
constexpr int kStrSymbol = 8015;
constexpr int kStrDescription = 8016;
constexpr int kStrSigns = 8029;
constexpr int kStrRoundaboutRadius = 8030;
constexpr int kStrIslandWidth = 8031;
constexpr int kStrIslandLength = 8032;
constexpr int kStrIslandSlant = 8033;
constexpr int kStrInletWidth = 8034;
constexpr int kStrOutletWidth = 8035;
constexpr int kStrRoadWidth = 8036;
constexpr int kStrLengthAfterCrossing = 8037;
constexpr int kStrCrossingWidth = 8038;
constexpr int kStrRoundingRadius = 8039;
constexpr int kStrInletRoundingRadius = 8040;
constexpr int kStrOutletRoundingRadius = 8041;
constexpr int kStrEdgeRoundingRadius = 8042;
constexpr int kStrTriangleIsland = 8043;
constexpr int kStrParallelIsland = 8044;
constexpr int kStrWriteRadius = 8045;
constexpr int kStrShort = 8046;
constexpr int kStrLong = 8047;
constexpr int kStrArrows = 8048;
constexpr int kStrAxis = 8049;
constexpr int kStrIslands = 8058;
constexpr int kStrArrowStraight = 8059;
constexpr int kStrArrowLeft = 8060;
constexpr int kStrArrowTurnBack = 8061;
constexpr int kStrArrowRight = 8062;
constexpr int kStrArrowStraightLeft = 8063;
constexpr int kStrArrowStraightRight = 8064;
constexpr int kStrArrowLeftRight = 8065;
constexpr int kStrArrowStraightLeftRight = 8066;
constexpr int kStrArrowStraightTurnBack = 8067;
constexpr int kStrArrowGuideLeft = 8068;
constexpr int kStrArrowGuideRight = 8069;
constexpr int kStrExisting = 8071;
constexpr int kStrDesigned = 8072;
constexpr int kStrDeleted = 8073;
constexpr int kStrTemporary = 8074;
constexpr int kStrLineDashedLong = 8075;
constexpr int kStrLineDashedShort = 8076;
constexpr int kStrLineDashedIsolating = 8077;
constexpr int kStrLineLeadingTight = 8078;
constexpr int kStrLineLeadingWide = 8079;
constexpr int kStrLineContinuousTight = 8080;
constexpr int kStrLineContinuousWide = 8081;
constexpr int kStrLineOneSideLong = 8082;
constexpr int kStrLineOneSideShort = 8083;
constexpr int kStrLineDoubleContinuous = 8084;
constexpr int kStrLineDoubleDashed = 8085;
constexpr int kStrLineWarning = 8086;
constexpr int kStrLineEdgeDashedWide = 8087;
constexpr int kStrLineEdgeContinuousWide = 8088;
constexpr int kStrLineEdgeDashedTight = 8089;
constexpr int kStrLineEdgeContinuousTight = 8090;
constexpr int kStrLineStoppingPlace = 8091;
constexpr int kStrLeft = 8096;
constexpr int kStrRight = 8097;
constexpr int kStrGeneration = 8098;
constexpr int kStrGeneration1 = 8099;
constexpr int kStrSizeHuge = 8100;
constexpr int kStrGeneration2 = 8101;
constexpr int kStrGeneration3 = 8103;
constexpr int kStrSizeLarge = 8104;
constexpr int kStrSizeMedium = 8105;
constexpr int kStrSizeSmall = 8106;
constexpr int kStrInsertAsSign = 8107;
constexpr int kStrAddDescription = 8108;
constexpr int kStrLineAbsoluteStop = 8109;
constexpr int kStrLineStopTriangles = 8110;
constexpr int kStrLineStopRectangles = 8111;
constexpr int kStrLineSpeedBreaker = 8112;
constexpr int kStrYes = 8125;
constexpr int kStrNo = 8126;
constexpr int kStrLineWarningGuide = 8127;

// Strings: command-line prompts (they begin with a line feed).
constexpr int kPromptDashedSide = 8014;
constexpr int kPromptFirstPoint = 8017;
constexpr int kPromptNextPoint = 8019;
constexpr int kPromptSecondPoint = 8020;
constexpr int kPromptCityName = 8021;
constexpr int kPromptInsertionPoint = 8023;
constexpr int kPromptDistrictName = 8024;
constexpr int kPromptDirection = 8025;
constexpr int kPromptFirstAxisPoint = 8026;
constexpr int kPromptSecondAxisPoint = 8027;
constexpr int kPromptDescriptionLine = 8050;
constexpr int kPromptRoadAxis = 8070;
constexpr int kPromptFirstRoadEdge = 8092;
constexpr int kPromptSecondRoadEdge = 8093;
constexpr int kPromptEdgeIntersection = 8094;
constexpr int kPromptSelectObject = 8095;
constexpr int kPromptMiddleRadius = 8102;
constexpr int kPromptStartKilometrage = 8123;
constexpr int kPromptDirectionConsistent = 8124;

// Strings: default attribute tags and description block names of the drawing settings.
constexpr int kTagSymbol = 8051;
constexpr int kTagSize = 8052;
constexpr int kTagDestination = 8053;
constexpr int kTagIrradiation = 8054;
constexpr int kTagArea = 8055;
constexpr int kTagLength = 8056;
constexpr int kTagAreaPerMetre = 8057;
constexpr int kTagAdditional = 8113;
constexpr int kTagSignal = 8114;
constexpr int kTagSignalGroup = 8115;
constexpr int kTagAttendedGroup = 8116;
constexpr int kTagLightType = 8117;
constexpr int kTagLensDiameter = 8118;
constexpr int kTagLightSource = 8119;
constexpr int kBlockDescriptionVertical = 8120;
constexpr int kBlockDescriptionHorizontal = 8121;
constexpr int kBlockDescriptionLight = 8122;

// Strings: why a basket curve cannot be drawn.
constexpr int kMsgRadiusNotPositive = 8128;
constexpr int kMsgPointsCoincide = 8129;
constexpr int kMsgEdgesParallel = 8130;
constexpr int kMsgCornerTooFlat = 8131;
constexpr int kMsgCurveOutOfRange = 8132;

// Strings: why a two-line marking stays a single line.
constexpr int kMsgNoParallelLines = 8133;

// Strings: why a roundabout island cannot be drawn.
constexpr int kMsgArmNoDirection = 8134;
constexpr int kMsgNoRoomForSlant = 8135;
constexpr int kMsgNoRoomForWidth = 8136;
constexpr int kMsgNoRoomForLength = 8137;
constexpr int kMsgNoRoomForInlet = 8138;
constexpr int kMsgNoRoomForOutlet = 8139;

// Strings: why a board cannot be drawn; %s stands for the character or the limit.
constexpr int kMsgBoardTextCharacter = 8140;
constexpr int kMsgLeaderNoDirection = 8142;
constexpr int kMsgBoardCannotBePlaced = 8143;

// Strings: signal heads (8144 to 8149).
constexpr int kMsgSignalCannotBePlaced = 8144;
constexpr int kMsgSignalDescriptionCannotBePlaced = 8145;

// Strings: the information table (8150 to 8155).
constexpr int kMsgInfoTableTooNarrow = 8150;

// Strings: points that coincide and so give a marking no stretch or no direction (8156 to 8161).
constexpr int kMsgStretchNoLength = 8156;
constexpr int kMsgArrowNoDirection = 8157;
constexpr int kMsgSignalNoDirection = 8158;

// Strings: why a template drawing cannot become its block; %s stands for the file.
constexpr int kMsgTemplateInsertsItself = 8170;

// Strings: a linetype of the installation's linetype file that cannot be loaded; %s stands for
// its name.
constexpr int kMsgLinetypeNotLoaded = 8171;

// Strings: kilometrage (8172 to 8175); %s stands for the value.
constexpr int kMsgStartKmOutOfRange = 8172;

// Strings: curves read from other programs (8162 to 8169).
constexpr int kMsgCurveNotConvertible = 8162;
constexpr int kMsgCurveNotInPlan = 8163;

// Strings: the bill of quantities of a plan (8180 to 8209).
constexpr int kStrQtyTitle = 8180;
constexpr int kStrQtyDestination = 8181;
constexpr int kStrQtyElement = 8182;
constexpr int kStrQtyCode = 8183;
constexpr int kStrQtyVariant = 8184;
constexpr int kStrQtyCount = 8185;
constexpr int kStrQtyLength = 8186;
constexpr int kStrQtyArea = 8187;
constexpr int kStrQtyHandle = 8188;
constexpr int kStrQtyNote = 8189;
constexpr int kStrQtyTotal = 8190;
constexpr int kStrQtyNoDestination = 8191;
constexpr int kStrQtyLines = 8192;
constexpr int kStrQtyArrows = 8193;
constexpr int kStrQtyBoards = 8194;
constexpr int kStrQtySignalHeads = 8195;
constexpr int kStrQtyPosts = 8196;
constexpr int kStrQtyUnreadable = 8197;
constexpr int kStrQtyWithoutDescription = 8198;
constexpr int kStrQtyWithoutElement = 8199;
constexpr int kStrQtyLengthDiffers = 8200;
constexpr int kStrQtyInfoTables = 8201;

// Dialog templates.
constexpr int kDlgInfoTable = 8000;
constexpr int kDlgLines = 8019;
constexpr int kDlgArrows = 8027;
constexpr int kDlgBoard = 8039;
constexpr int kDlgSignals = 8040;
constexpr int kDlgIslands = 8048;

// Controls every dialog has.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdStatic = -1;

// Controls of the information table dialog.
namespace InfoTable {
constexpr int kTextSizeCombo = 8005;
constexpr int kTextEdit = 8008;
constexpr int kIconButton = 8010;
constexpr int kTableColorButton = 8011;
constexpr int kTextColorButton = 8012;
constexpr int kWidthEdit = 8014;
constexpr int kHeightEdit = 8015;
constexpr int kHeightLabel = 8017;
constexpr int kTableColorLabel = 8020;
constexpr int kTextColorLabel = 8021;
constexpr int kTextSizeLabel = 8022;
}  // namespace InfoTable

// Controls of the marking lines dialog.
namespace Lines {
constexpr int kMarkButton = 8023;
constexpr int kLineList = 8024;
constexpr int kDestinationCombo = 8031;
}  // namespace Lines

// Controls of the arrows dialog.
namespace Arrows {
constexpr int kArrowList = 8028;
constexpr int kInsertButton = 8029;
constexpr int kLengthCombo = 8085;
constexpr int kDestinationCombo = 8031;
}  // namespace Arrows

// Controls of the sign board dialog.
namespace Board {
constexpr int kTextEdit = 8037;
constexpr int kSideCombo = 8038;
constexpr int kAsSignCheck = 8040;
constexpr int kSizeCombo = 8041;
constexpr int kDescriptionCheck = 8042;
constexpr int kDestinationCombo = 8043;
constexpr int kGenerationCombo = 8044;
}  // namespace Board

// Controls of the signal heads dialog.
namespace Signals {
constexpr int kHeadList = 8046;
constexpr int kDestinationCombo = 8043;
}  // namespace Signals

// Controls of the roundabout islands dialog; the parameter labels and edits are listed with
// the dialog template.
namespace Islands {
constexpr int kPicture = 8082;
constexpr int kTypeCombo = 8083;
}  // namespace Islands

// Images.
constexpr int kBmpTriangleIsland = 8088;
constexpr int kBmpParallelIsland = 8090;

// Icons of the signal heads. s_c5 has no icon of its own: it shows that of s_c4.
constexpr int kIconSignalA1 = 8049;
constexpr int kIconSignalB1 = 8050;
constexpr int kIconSignalC1 = 8051;
constexpr int kIconSignalC2 = 8080;
constexpr int kIconSignalC3 = 8053;
constexpr int kIconSignalC4 = 8054;
constexpr int kIconSignalC6 = 8055;
constexpr int kIconSignalC7 = 8056;
constexpr int kIconSignalC8 = 8057;
constexpr int kIconSignalD1 = 8059;
constexpr int kIconSignalD2 = 8060;
constexpr int kIconSignalD3 = 8061;
constexpr int kIconSignalE1 = 8062;
constexpr int kIconSignalF1 = 8063;
constexpr int kIconSignalG1 = 8064;
constexpr int kIconSignalG2 = 8065;
constexpr int kIconSignalG3 = 8066;
constexpr int kIconSignalG4 = 8067;
constexpr int kIconSignalG5 = 8068;
constexpr int kIconSignalG6 = 8069;
constexpr int kIconSignalH1 = 8070;
constexpr int kIconSignalI1 = 8071;
constexpr int kIconSignalJ1 = 8072;
constexpr int kIconSignalK1 = 8073;
constexpr int kIconSignalL1 = 8074;
constexpr int kIconSignalM1 = 8075;
constexpr int kIconSignalN1 = 8076;
constexpr int kIconSignalO1 = 8077;
constexpr int kIconSignalP1 = 8078;

}  // namespace ResId
