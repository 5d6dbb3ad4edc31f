#pragma once

#include <QPixmap>

// Pictures of the loaded plug-in's resources; a null pixmap for an id no module holds or a
// picture that does not decode.
QPixmap IconPixmap(int iconId);
QPixmap BitmapPixmap(int bitmapId);
