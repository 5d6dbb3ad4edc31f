/*
 * Has each studio picture taken, saves it under its name and checks it as it arrives: it must not
 * be blank, it must have the expected size, and a dialog's push buttons must sit where its
 * template puts them. ShotProblems gathers what the smaller checks find, and an empty string or
 * list means nothing was wrong. Problems are collected as text and not asserted one by one, so a
 * single run names the faults of all the pictures taken. Only after that does the test look for
 * the pictures in the guide's folder.
 */
#include <cstdlib>
#include <set>

#include <QDir>
#include <QTest>
#include <QWidget>

#include "hosts/studio/dialogs/dialog_units.h"
#include "platform/sys/dialog_template.h"
#include "tools/studio_shots/studio_shots.h"

namespace {

constexpr int kSizeSlack = 3;    // pixels a picture's size may be off
constexpr int kPlaceSlack = 2;   // pixels a button may be off its template's place
// The least distance between the darkest and the lightest grey, on qGray's scale of 0 to 255.
constexpr int kLeastContrast = 64;

QString Describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Compares edges, not place and size, so a wrong width shows up at the right edge. With edges
// expected at 10 and 59, a button at 12 and 61 passes, and one at 10 and 62 fails.
bool Near(const QRect& a, const QRect& b)
{
    return std::abs(a.left() - b.left()) <= kPlaceSlack && std::abs(a.top() - b.top()) <= kPlaceSlack &&
           std::abs(a.right() - b.right()) <= kPlaceSlack && std::abs(a.bottom() - b.bottom()) <= kPlaceSlack;
}

// A blank picture has one colour, or shades too close to tell apart.
QString BlankProblem(const QImage& picture)
{
    std::set<QRgb> colours;
    // Each starts at the far end of the scale, so the first pixel sets both. A picture without
    // pixels has no colours at all and is reported by the count below.
    int darkest = 255, lightest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            colours.insert(pixel);
            darkest = std::min(darkest, qGray(pixel));
            lightest = std::max(lightest, qGray(pixel));
        }
    // Counting colours alone would pass two shades nobody can tell apart: greys 240 and 250 are
    // two colours but only 10 apart, below 64.
    if (colours.size() < 2 || lightest - darkest < kLeastContrast)
        return QStringLiteral("blank: %1 colours, greys %2 to %3").arg(colours.size()).arg(darkest).arg(lightest);
    return {};
}

QString SizeProblem(const QSize& size, const QSize& expected)
{
    if (std::abs(size.width() - expected.width()) <= kSizeSlack &&
        std::abs(size.height() - expected.height()) <= kSizeSlack)
        return {};
    return QStringLiteral("%1x%2, not %3x%4").arg(size.width()).arg(size.height()).arg(expected.width()).arg(expected.height());
}

// The dialog's push buttons against the template's rectangles in dialog units.
QStringList ButtonProblems(const StudioShot& shot, const DialogUnits& units)
{
    QStringList problems;
    for (const ControlTemplate& control : shot.dialogTemplate->controls) {
        if (control.kind != ControlKind::PushButton)
            continue;
        // The search goes by object name through all levels of children, so the dialogs must name
        // their widgets "control-" and the template's id, or the button counts as missing.
        const auto* button = shot.widget->findChild<QWidget*>(QStringLiteral("control-%1").arg(control.id));
        const QRect expected = units.Bounds(control);
        if (!button)
            problems << QStringLiteral("no button %1").arg(control.id);
        else if (!Near(button->geometry(), expected))
            problems << QStringLiteral("button %1 at %2, not %3")
                            .arg(control.id).arg(Describe(button->geometry()), Describe(expected));
    }
    return problems;
}

QStringList ShotProblems(const StudioShot& shot)
{
    QStringList problems;
    if (const QString blank = BlankProblem(shot.picture); !blank.isEmpty())
        problems << blank;
    // Without a template the shot is held to the fixed window size, and there are no buttons to
    // compare.
    if (!shot.dialogTemplate) {
        if (const QString size = SizeProblem(shot.picture.size(), kShotWindowSize); !size.isEmpty())
            problems << size;
        return problems;
    }
    // Dialog units depend on the font, so they are worked out from the template's own font and
    // serve both the size and the buttons.
    const DialogUnits units(DialogFont(*shot.dialogTemplate));
    const QSize expected(units.Across(shot.dialogTemplate->width), units.Down(shot.dialogTemplate->height));
    if (const QString size = SizeProblem(shot.picture.size(), expected); !size.isEmpty())
        problems << size;
    return problems + ButtonProblems(shot, units);
}

}  // namespace

class StudioShotsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachPictureShowsItsWindowAtTheTemplatesSize()
    {
        const QDir out(STUDIO_SHOTS_DIR);
        QVERIFY(out.mkpath("."));
        QStringList taken;
        QStringList problems;
        const Error error = TakeStudioShots(MARVO_SOURCE_DIR, [&](const StudioShot& shot) {
            taken << shot.name;
            if (!shot.picture.save(out.filePath(shot.name + ".png")))
                problems << shot.name + ": not written";
            for (const QString& problem : ShotProblems(shot))
                problems << shot.name + ": " + problem;
        });
        // Checked before the names: a run that failed halfway would also give a short list, and
        // that mismatch would hide the cause.
        QVERIFY2(!error.failed(), error.text().c_str());
        // Compares order as well as names, so a shot that is added, dropped or moved has to be
        // changed here too.
        QCOMPARE(taken, QStringList({"window", "dialog-lines", "window-snap", "dialog-arrows", "dialog-board",
                                     "dialog-signals", "dialog-islands", "dialog-info-table"}));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        // The guide shows each of them.
        for (const QString& name : taken)
            QVERIFY2(QFile::exists(QStringLiteral(MARVO_SOURCE_DIR "/docs/studio/%1.png").arg(name)), qPrintable(name));
    }
};

QTEST_MAIN(StudioShotsTest)
#include "studio_shots_test.moc"
