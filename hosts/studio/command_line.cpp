/*
 * A command line widget: a read-only history above an input field with completion. Keys typed in
 * the field pass through eventFilter first, which sends the line, cancels it or completes it, and
 * the owner hears of this through the signals Sent and Cancelled. Text comes back through Append,
 * either directly or by way of CommandLineTranscript.
 */
#include "hosts/studio/command_line.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr int kHistoryLines = 6;

}  // namespace

CommandLine::CommandLine(QWidget* parent)
    : QWidget(parent),
      history_(new QPlainTextEdit(this)),
      input_(new QLineEdit(this)),
      offered_(new QStringListModel(this)),
      completer_(new QCompleter(offered_, this))
{
    history_->setReadOnly(true);
    history_->setObjectName("command-history");
    history_->setFocusPolicy(Qt::NoFocus);
    history_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Room for six lines and 8 pixels more: with a line spacing of 16 that is 6 * 16 + 8 = 104
    // pixels.
    history_->setFixedHeight(history_->fontMetrics().lineSpacing() * kHistoryLines + 8);
    input_->setObjectName("command-input");
    completer_->setCaseSensitivity(Qt::CaseInsensitive);
    completer_->setCompletionMode(QCompleter::PopupCompletion);
    // Offered on Tab only: a list that opened by itself while a name is typed would take the
    // Enter that follows it.
    completer_->setWidget(input_);
    // A completer attached with setWidget, not with QLineEdit::setCompleter, does not fill in the
    // field itself, so the chosen word is passed on here.
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), input_, &QLineEdit::setText);
    input_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(history_);
    layout->addWidget(input_);
    setFocusProxy(input_);
}

void CommandLine::SetOffered(const QStringList& words, bool spaceSends)
{
    offered_->setStringList(words);
    spaceSends_ = spaceSends;
}

void CommandLine::Append(const QString& text)
{
    // insertPlainText writes at the cursor, which a click in the history can move. It adds no line
    // break, so a text can continue the last line.
    history_->moveCursor(QTextCursor::End);
    history_->insertPlainText(text);
    history_->verticalScrollBar()->setValue(history_->verticalScrollBar()->maximum());
}

QString CommandLine::History() const { return history_->toPlainText(); }

// The field is cleared before the signal, so a directly connected receiver finds it empty. An
// empty line is sent as well.
void CommandLine::Send()
{
    const QString line = input_->text().trimmed();
    input_->clear();
    completer_->popup()->hide();
    Q_EMIT Sent(line);
}

bool CommandLine::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == input_ && event->type() == QEvent::ShortcutOverride && input_->text().isEmpty()) {
        // With nothing typed, undo and redo are the drawing's, not the line's.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y)) {
            // Ignoring the event leaves the key to the window's shortcuts, and returning true
            // keeps the field from claiming it for its own undo.
            event->ignore();
            return true;
        }
    }
    if (watched != input_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (completer_->popup()->isVisible() && completer_->popup()->currentIndex().isValid())
            return false;  // the completer takes its choice first
        Send();
        return true;
    case Qt::Key_Space:
        // When a space does not send, it is typed into the line like any other character.
        if (!spaceSends_)
            return false;
        Send();
        return true;
    case Qt::Key_Escape:
        input_->clear();
        completer_->popup()->hide();
        Q_EMIT Cancelled();
        return true;
    case Qt::Key_Tab:
        // The prefix is set by hand because the completer does not follow the typing. With LINE
        // and LAYER offered, "li" becomes LINE at once and "l" opens the list. Tab is consumed
        // even without a match, so the focus stays in the field.
        completer_->setCompletionPrefix(input_->text());
        if (completer_->completionCount() == 1)
            input_->setText(completer_->currentCompletion());
        else if (completer_->completionCount() > 1)
            completer_->complete();
        return true;
    default: return false;
    }
}

void CommandLineTranscript::Emit(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    line_.Append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
