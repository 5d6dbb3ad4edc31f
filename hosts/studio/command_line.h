#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/ed/transcript.h"

class QCompleter;
class QLineEdit;
class QPlainTextEdit;
class QStringListModel;

// The docked command line: the command window's history above the line the user types in.
// Enter, or Space outside text prompts, sends the line (an empty one is Enter); Esc cancels; Tab
// completes what the current prompt offers (command names or keywords).
class CommandLine : public QWidget {
    Q_OBJECT

public:
    explicit CommandLine(QWidget* parent = nullptr);

    // The words Tab completes; spaceSends: false while a text is typed, where Space is a blank.
    void SetOffered(const QStringList& words, bool spaceSends);
    // Appends the text to the history as it comes, without line breaks of its own.
    void Append(const QString& text);
    QString History() const;
    QLineEdit* Input() const { return input_; }

Q_SIGNALS:
    void Sent(const QString& line);
    void Cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Send();

    QPlainTextEdit* history_;
    QLineEdit* input_;
    QStringListModel* offered_;
    QCompleter* completer_;
    bool spaceSends_ = true;
};

// The command window written into the command line's history; answers are echoed there, since
// what the user typed goes into the input line, not the history.
class CommandLineTranscript : public Transcript {
public:
    explicit CommandLineTranscript(CommandLine& line) : Transcript(true), line_(line) {}

private:
    void Emit(std::string_view text) override;
    CommandLine& line_;
};
