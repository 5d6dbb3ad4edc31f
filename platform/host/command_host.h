#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ed/editor.h"

// A step of undo the command host took: for a host that follows the drawing's state.
enum class HistoryMove { kStepKept, kUndone, kRedone };

// Looks up and runs what is typed at the command prompt, alike for every host. A name is
// found, ignoring case and a leading "_", "." or "'", among:
//   the host's own commands: UNDO [n] and U take back the last n steps (1), REDO applies the
//     last one taken back again, REGEN;
//   transparent commands the host adds (the studio's ZOOM), which never touch the drawing;
//   the commands of the command stack (the plug-in's and the built-in set).
// A command of the stack runs as one step of undo of the working drawing; a command it runs by
// zcedCmd stays inside that step. A command that fails unexpectedly (an exception reaches the
// host) is rolled back whole and reported as a command error naming it and the reason.
class CommandHost : public CommandRunner {
public:
    enum class Kind { kUnknown, kHost, kTransparent, kRegistered };
    enum class Outcome { kDone, kUnknown, kFailed };

    // A transparent command runs outside any step of undo: it must not change the drawing.
    void AddTransparentCommand(std::string name, std::function<void()> run);

    Kind LookUp(std::string_view name) const;
    // Runs a command line: a command name, after UNDO the number of steps. kUnknown, with
    // nothing run, when no command has the name or one that takes nothing is given more.
    Outcome Run(std::string_view commandLine);
    // Runs an edit the host makes itself (a layer switched) as one step of undo, named as a
    // command in the report of a failure.
    Outcome RunAsStep(std::string_view name, const std::function<void()>& edit);
    // UNDO n and REDO: the steps taken back or applied again; "Nothing to undo." or "Nothing to
    // redo." when there were fewer.
    int Undo(int steps);
    int Redo();

    // Every name the command prompt takes: the host's, the transparent ones, the stack's.
    std::vector<std::string> CommandNames() const;
    // Told of each step kept, taken back or applied again.
    void SetHistoryListener(std::function<void(HistoryMove)> listener) { historyListener_ = std::move(listener); }

    bool RunNested(std::string_view name) override;

private:
    struct Transparent {
        std::string name;
        std::function<void()> run;
    };
    const Transparent* FindTransparent(std::string_view name) const;
    Outcome RunHostCommand(std::string_view name, const std::vector<std::string>& arguments);
    void Tell(HistoryMove move) const;

    std::vector<Transparent> transparent_;
    std::function<void(HistoryMove)> historyListener_;
};
