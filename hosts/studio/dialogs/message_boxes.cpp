/*
 * Asks a question in a Qt message box and returns the answer as a Windows button id. The type's
 * bit fields are translated into Qt's buttons and icon, the box runs modally, and the clicked
 * button is looked up in a table. If no button was clicked, an answer is chosen from the buttons
 * offered.
 */
#include "hosts/studio/dialogs/message_boxes.h"

#include <QMessageBox>

#include "platform/ui/message_box.h"
#include "platform/ui/win_types.h"

namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// Needs an entry for every button ButtonsOf can offer; a click on one not listed would count as no
// answer.
const ButtonAnswer kAnswers[] = {
    {QMessageBox::Ok, IDOK},       {QMessageBox::Cancel, IDCANCEL}, {QMessageBox::Abort, IDABORT},
    {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}, {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
};

int AnswerOf(QMessageBox::StandardButton button)
{
    for (const ButtonAnswer& answer : kAnswers)
        if (answer.button == button)
            return answer.answer;
    // Zero stands for no answer, which works because the listed ids are all non-zero.
    return 0;
}

QMessageBox::StandardButtons ButtonsOf(unsigned type)
{
    // The low four bits choose the buttons and the next four the icon: MB_YESNO | MB_ICONQUESTION
    // is 0x24, where 0x04 gives Yes and No and 0x20 the question icon. MB_OK is 0 and takes the
    // default.
    switch (type & 0x0F) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_ABORTRETRYIGNORE: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    case MB_RETRYCANCEL: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

int AskWithMessageBox(QWidget* parent, const std::string& text, const std::string& caption, unsigned type)
{
    const QMessageBox::StandardButtons buttons = ButtonsOf(type);
    QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text), buttons, parent);
    box.exec();
    // Esc answers with Qt's escape button: Cancel, else No, else the only button.
    if (const int answer = AnswerOf(box.standardButton(box.clickedButton())))
        return answer;
    // Closed with no answer (the application quit): the most cautious one it offers.
    for (const QMessageBox::StandardButton cautious : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Abort})
        if (buttons & cautious)
            return AnswerOf(cautious);
    // Only a box with the Ok button alone gets here, since the other sets contain Cancel, No or
    // Abort.
    return IDOK;
}
