/*
 * Runs modal dialogs, message boxes and a colour picker through the Qt dialog driver and answers
 * them with simulated mouse and key input. Since a modal call blocks, a test queues its gestures
 * or a zero-delay timer first, then makes the call, and the input runs inside that call's event
 * loop. Gestures check the live window, while the lines after the call check its result and what
 * the dialog object kept. The driver, the main window and the watchdog are shared by the test
 * functions, so per-test setup installs the driver and cleanup empties its queue and uninstalls
 * it.
 */
#include <deque>
#include <functional>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "hosts/studio/dialogs/dialog_units.h"
#include "hosts/studio/dialogs/qt_dialog_driver.h"
#include "tests/platform/ui/test_dialog.h"

namespace {

using namespace test_dialog;

const ResourceTable kResources = Resources();

// The Qt driver with the user's gestures played in order: one gesture each time the dialog
// asks for an action, run once the dialog shows its state and waits.
class GestureDriver : public QtDialogDriver {
public:
    using QtDialogDriver::QtDialogDriver;

    // Gestures often capture a test's locals by reference, so none may stay queued after that test
    // returns.
    std::deque<std::function<void()>> gestures;

    DialogAction NextAction(const CDialog& dialog) override
    {
        // The timer is armed before the base call because that call waits for the user; the
        // gesture fires from its event loop. With the queue empty nothing is scheduled, and the
        // dialog waits for other input or the watchdog.
        if (!gestures.empty()) {
            QTimer::singleShot(0, gestures.front());
            gestures.pop_front();
        }
        return QtDialogDriver::NextAction(dialog);
    }
};

// The test dialog with a report list of two columns.
class ColumnsDialog : public TestDialog {
public:
    bool OnInitDialog() override
    {
        TestDialog::OnInitDialog();
        // The base class fills the list first, so its rows are dropped before the two columns and
        // 30 rows go in. Row 3, for example, reads "row 3" and "c3".
        list.DeleteAllItems();
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 60);
        list.InsertColumn(1, "Code", LVCFMT_LEFT, 60);
        for (int row = 0; row < 30; ++row) {
            list.InsertItem(row, "row " + std::to_string(row));
            list.SetItemText(row, 1, "c" + std::to_string(row));
        }
        return true;
    }
};

// A dialog whose Pick leaves it hidden until the test looks at its window.
class PickDialog : public TestDialog {
public:
    // Must be set before Pick is pressed, as calling an empty std::function throws.
    std::function<void()> whileHidden;

    PickDialog()
    {
        stayHidden = true;
        // The callback runs before the editor command is completed, so it sees the window in the
        // state it has during the pick.
        AddHandler(kPick, BN_CLICKED, [this] {
            whileHidden();
            CompleteEditorCommand();
        });
    }
};

}  // namespace

class QtDialogDriverTest : public QObject {
    Q_OBJECT

private:
    // Declared before the driver, which takes its address, so it is built first and destroyed
    // last.
    QWidget mainWindow;
    GestureDriver driver{&mainWindow};
    QTimer watchdog;
    std::unique_ptr<ZcResourceModule> module;

    // Finds a control by its object name, "control-" plus the id. Gives null when the driver shows
    // no window for the dialog, or when no child has both that name and type T.
    template <typename T>
    T* Control(const CDialog& dialog, int id)
    {
        QDialog* window = driver.Shown(dialog);
        return window ? window->findChild<T*>(QStringLiteral("control-%1").arg(id)) : nullptr;
    }

    void Click(const CDialog& dialog, int id) { QTest::mouseClick(Control<QPushButton>(dialog, id), Qt::LeftButton); }

private slots:
    void init()
    {
        // The resources are loaded before the driver is installed, and cleanup undoes the two in
        // reverse order.
        module = std::make_unique<ZcResourceModule>(kResources);
        SetDialogDriver(&driver);
        // A gesture that went wrong leaves a window waiting: close it so the test fails, not hangs.
        watchdog.setInterval(20000);
        connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        watchdog.start();
    }

    void cleanup()
    {
        watchdog.stop();
        // Setup connects the timeout afresh for each test, so without this the handlers would pile
        // up on the shared timer.
        watchdog.disconnect();
        // A test that failed early may leave gestures behind; they would otherwise play in the
        // next test's dialog with references to locals that are gone.
        driver.gestures.clear();
        SetDialogDriver(nullptr);
        module.reset();
    }

    void controlsArePlacedWhereTheTemplatePutsThem()
    {
        TestDialog dialog;
        const DialogTemplate& dialogTemplate = kResources.dialogs.at(kTemplateId);
        // A failed check inside a gesture returns only from the lambda, so the closing click is
        // skipped and the dialog stays open until the watchdog closes it.
        driver.gestures = {[&] {
            QDialog* window = driver.Shown(dialog);
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->windowTitle(), QString("Test"));
            QCOMPARE(window->parentWidget(), &mainWindow);
            // Dialog units depend on the font, so the expected pixels are computed from the
            // window's own font rather than fixed numbers.
            const DialogUnits units(window->font());
            QCOMPARE(window->size(), QSize(units.Across(200), units.Down(150)));
            for (const ControlTemplate& control : dialogTemplate.controls) {
                const QWidget* widget = Control<QWidget>(dialog, control.id);
                QVERIFY2(widget, qPrintable(QString("control %1").arg(control.id)));
                const QRect expected = units.Bounds(control);
                QCOMPARE(widget->pos(), expected.topLeft());
                QCOMPARE(widget->width(), expected.width());
                // A combo box's template height is that of its open list.
                if (control.kind != ControlKind::ComboBox)
                    QCOMPARE(widget->height(), expected.height());
                // Visibility and enabled state are asked relative to the window, so only the
                // control's own flags and those of parents below the window count.
                QCOMPARE(widget->isVisibleTo(window), !(control.style & ControlStyle::kHidden));
                QCOMPARE(widget->isEnabledTo(window), !(control.style & ControlStyle::kDisabled));
            }
            QCOMPARE(Control<QLineEdit>(dialog, kRadius)->text(), QString("20"));
            Click(dialog, IDCANCEL);
        }};
        QCOMPARE(dialog.DoModal(), IDCANCEL);
    }

    void typingAndAComboChoiceReachTheDialog()
    {
        TestDialog dialog;
        driver.gestures = {[&] {
            QLineEdit* radius = Control<QLineEdit>(dialog, kRadius);
            // With the old text selected, the first key replaces it in a single change. Typing
            // "12.5" therefore gives four changes, one per character, with no separate one for
            // clearing "20".
            radius->selectAll();
            QTest::keyClicks(radius, "12.5");
            QComboBox* choice = Control<QComboBox>(dialog, kChoice);
            QCOMPARE(choice->currentText(), QString("B"));
            // Down moves the closed combo box one entry past "B", which the dialog must hold as
            // choice 2 after OK.
            QTest::keyClick(choice, Qt::Key_Down);
            Click(dialog, IDOK);
        }};
        QCOMPARE(dialog.DoModal(), IDOK);
        QCOMPARE(dialog.radius, 12.5);
        QCOMPARE(dialog.choice, 2);
        // Each keystroke is a change, as the real edit reports them.
        const auto changes = std::count_if(dialog.notifications.begin(), dialog.notifications.end(),
                                           [](const Notification& n) { return n.controlId == kRadius && n.code == EN_CHANGE; });
        QCOMPARE(changes, 4);
        // Once the modal call has returned, the driver must no longer know a window for this
        // dialog.
        QCOMPARE(driver.Shown(dialog), nullptr);
    }

    void aClickInTheLastColumnSelectsTheRowAndFramesIt()
    {
        ColumnsDialog dialog;
        // Kept outside the gestures because the first one finds the view and the second one, run
        // at the dialog's next request for an action, uses it again.
        QAbstractItemView* list = nullptr;
        driver.gestures = {
            [&] {
                list = Control<QAbstractItemView>(dialog, kList);
                const QRect row = list->visualRect(list->model()->index(3, 1));
                // Aims 3 pixels inside the viewport's right edge at the height of row 3, so
                // selection has to work away from the first column's text.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->viewport()->width() - 3, row.center().y()));
            },
            [&] {
                QCOMPARE(dialog.list.GetItemState(3, LVIS_SELECTED), LVIS_SELECTED);
                // The dialog's list and the Qt view must agree, and isRowSelected needs the whole
                // row selected, not one cell.
                QVERIFY(list->selectionModel()->isRowSelected(3, {}));
                const QRect row = list->visualRect(list->model()->index(3, 0));
                const QImage picture = list->viewport()->grab().toImage();
                const int middle = row.center().y();
                // The frame is checked by pixel at the row's mid-height: its left edge is black at
                // x = 2, while x = 1 must still be another colour.
                QCOMPARE(picture.pixelColor(2, middle), QColor(Qt::black));
                QVERIFY(picture.pixelColor(1, middle) != QColor(Qt::black));
                Click(dialog, IDOK);
            }};
        QCOMPARE(dialog.DoModal(), IDOK);
        QCOMPARE(dialog.list.GetSelectionMark(), 3);
    }

    void closingTheWindowCancels_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        // Key 0 stands for closing the window directly instead of pressing a key.
        QTest::newRow("close button") << 0;
    }

    void closingTheWindowCancels()
    {
        QFETCH(int, key);
        TestDialog dialog;
        driver.gestures = {[&] {
            QDialog* window = driver.Shown(dialog);
            if (key)
                QTest::keyClick(window, Qt::Key(key));
            else
                window->close();
        }};
        QCOMPARE(dialog.DoModal(), IDCANCEL);
        QCOMPARE(driver.Shown(dialog), nullptr);
    }

    void theWindowHidesWhileTheCommandLineTakesInput()
    {
        PickDialog dialog;
        QDialog* window = nullptr;
        bool hiddenDuringPick = false;
        // Stays false unless the callback really runs with a known window that is hidden, so a
        // pick that never happens fails the test too.
        dialog.whileHidden = [&] { hiddenDuringPick = window && window->isHidden(); };
        driver.gestures = {[&] {
                               // The window is stored before the click, since the click leads to
                               // the callback that reads it.
                               window = driver.Shown(dialog);
                               Click(dialog, kPick);
                           },
                           [&] {
                               QVERIFY(window->isVisible());
                               Click(dialog, IDOK);
                           }};
        QCOMPARE(dialog.DoModal(), IDOK);
        QVERIFY(hiddenDuringPick);
    }

    void messageBoxesAnswerWithTheButtonPressed_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<int>("button");  // QMessageBox::StandardButton, NoButton for Esc
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("icon");
        QTest::newRow("yes/no: no") << (MB_YESNO | MB_ICONQUESTION) << int(QMessageBox::No) << IDNO << int(QMessageBox::Question);
        QTest::newRow("yes/no/cancel: yes") << MB_YESNOCANCEL << int(QMessageBox::Yes) << IDYES << int(QMessageBox::NoIcon);
        // Esc answers Cancel where the box has that button; in the next row OK is the only button,
        // so Esc gives IDOK.
        QTest::newRow("ok/cancel: Esc") << (MB_OKCANCEL | MB_ICONEXCLAMATION) << int(QMessageBox::NoButton) << IDCANCEL << int(QMessageBox::Warning);
        QTest::newRow("ok: Esc") << (MB_OK | MB_ICONERROR) << int(QMessageBox::NoButton) << IDOK << int(QMessageBox::Critical);
        QTest::newRow("retry/cancel: retry") << MB_RETRYCANCEL << int(QMessageBox::Retry) << IDRETRY << int(QMessageBox::NoIcon);
    }

    void messageBoxesAnswerWithTheButtonPressed()
    {
        QFETCH(unsigned, type);
        QFETCH(int, button);
        QFETCH(int, answer);
        QFETCH(int, icon);
        // No QMessageBox icon has the value -1, so the final comparison fails if the timer's
        // checks stop before reading the icon.
        int shownIcon = -1;
        // The box is opened by a direct call, not through NextAction, so the gesture queue plays
        // no part and the timer must be armed beforehand.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), QString("Draw again?"));
            shownIcon = box->icon();
            if (button == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(QMessageBox::StandardButton(button))->click();
        });
        QCOMPARE(driver.AnswerMessageBox("Draw again?", "Marvo", type), answer);
        QCOMPARE(shownIcon, icon);
    }

    void theColourDialogGivesTheChosenColour()
    {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Three different channel values expose a red and blue swap, which would show as 255,
            // 128, 0. The pure red chosen next checks the way back.
            QCOMPARE(dialog->currentColor(), QColor(0, 128, 255));
            dialog->setCurrentColor(QColor(255, 0, 0));
            dialog->accept();
        });
        QCOMPARE(driver.ChooseColor(RGB(0, 128, 255)), std::optional<COLORREF>(RGB(255, 0, 0)));

        // Closing without accepting must give an empty optional, not the starting colour.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(driver.ChooseColor(RGB(0, 128, 255)), std::optional<COLORREF>());
    }
};

// Creates the QApplication before the test object, which its widget members need.
QTEST_MAIN(QtDialogDriverTest)
#include "qt_dialog_driver_test.moc"
