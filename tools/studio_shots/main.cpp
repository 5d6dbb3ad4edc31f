// Writes the studio guide's pictures (docs/studio/*.png): studio_shots SOURCE_FOLDER OUT_FOLDER.
#include <iostream>

#include <QApplication>
#include <QDir>

#include "tools/studio_shots/studio_shots.h"

int main(int argc, char** argv)
{
    // Created before the count is checked, because Qt removes the options it knows from argc and
    // argv.
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: studio_shots SOURCE_FOLDER OUT_FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // Makes missing parent folders as well, and succeeds when the folder is already there.
    if (!out.mkpath(".")) {
        std::cerr << "studio_shots: cannot make the folder " << argv[2] << "\n";
        return 1;
    }
    // A picture that cannot be saved is reported and remembered, but the callback lets the
    // remaining ones go on; the exit code is then 1.
    bool written = true;
    const Error error = TakeStudioShots(argv[1], [&](const StudioShot& shot) {
        const QString path = out.filePath(shot.name + ".png");
        if (!shot.picture.save(path)) {
            std::cerr << "studio_shots: cannot write " << path.toStdString() << "\n";
            written = false;
        }
    });
    if (error.failed())
        std::cerr << "studio_shots: " << error.text() << "\n";
    return error.failed() || !written ? 1 : 0;
}
