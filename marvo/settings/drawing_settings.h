#pragma once

#include <string>

// The drawing's own settings for the plug-in, read afresh by every command that draws. Fields
// the drawing does not set keep the defaults of the running build.
struct DrawingSettings {
    std::string layerExisting = "0";
    std::string layerDesigned = "0";
    std::string layerDeleted = "0";
    std::string layerTemporary = "0";
    double signalScale = 1.0;
    std::string spareText = "0";
    double descriptionScale = 1.0;
    bool groupElements = true;
    double unitFactor = 0.001;
    double boardScale = 1.0;
    int spareInteger = 2;
    std::string descVertical;
    std::string descHorizontal;
    std::string descSignal;
    std::string tagSignSymbol;
    std::string tagSignDestination;
    std::string tagSignSize;
    std::string tagSignIrradiation;
    std::string tagSignAdditional;
    std::string tagLineSymbol;
    std::string tagLineLength;
    std::string tagLineArea;
    std::string tagLineDestination;
    std::string tagLineAreaPerMetre;
    std::string tagSignalName;
    std::string tagSignalDestination;
    std::string tagSignalGroup;
    std::string tagSignalAttendedGroup;
    std::string tagSignalLightType;
    std::string tagSignalLensDiameter;
    std::string tagSignalLightSource;
};

// Where the record is kept: named dictionary, its entry, and the application of the data.
inline constexpr const char* kSettingsDictionary = "V_Znaki";
inline constexpr const char* kSettingsEntry = "Przeznaczenie";
inline constexpr const char* kSettingsApplication = "Marvo";

// The defaults, block names and tags in the language of the running build.
DrawingSettings DefaultDrawingSettings();

// The working drawing's record over the defaults. Never fails: a drawing without the record,
// or without some of its trailing items, gets the defaults for them. A drawing without the
// settings dictionary is given an empty one.
DrawingSettings ReadDrawingSettings();

// Releases the record's texts.
void FreeDrawingSettings(DrawingSettings& settings);
