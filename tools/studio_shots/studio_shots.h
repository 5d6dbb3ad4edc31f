#pragma once

#include <functional>
#include <string>

#include <QImage>
#include <QSize>
#include <QString>

#include "platform/sys/error.h"

class QWidget;
struct DialogTemplate;

// One picture of the studio: the main window, or one of the plug-in's dialogs as it opens.
struct StudioShot {
    QString name;  // the picture file's name without ".png"
    QImage picture;
    const QWidget* widget = nullptr;                  // what was grabbed, alive while it is handed over
    const DialogTemplate* dialogTemplate = nullptr;  // a dialog's template
};

// The main window's size in the pictures.
inline constexpr QSize kShotWindowSize(1000, 700);

// Opens the studio on the sample road plan with the English plug-in build and hands over its
// pictures as a road designer sees them: the plan, a snap marker at a prompt of the lines command,
// and each of the plug-in's dialogs, closed again after its picture. The plug-in builds are found
// as the studio finds them (MARVO_PLUGIN_DIR, MARVO_INSTALL_DIR).
Error TakeStudioShots(const std::string& sourceFolder, const std::function<void(const StudioShot&)>& taken);
