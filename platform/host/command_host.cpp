/*
 * Runs a typed command line. Its first word is looked up among the host's own commands, then the
 * transparent ones, then the registered ones, and the first table that knows the name decides. A
 * registered command runs as one undo step of the working drawing, rolled back if it throws; UNDO,
 * U and REDO then move through such steps. The history listener is told of each step undone or
 * redone and of a kept outermost step. A line that is not taken comes back as kUnknown.
 */
#include "platform/host/command_host.h"

#include <charconv>
#include <strings.h>

#include "platform/db/database.h"
#include "platform/db/undo_history.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/host_command.h"
#include "platform/ed/host_texts.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/typed_answer.h"

namespace {

enum class HostCommand { kUndo, kUndoOne, kRedo, kRegen };
struct HostCommandName {
    const char* name;
    HostCommand command;
};
// LookUp searches this table first, so Run does not reach a transparent or registered command that
// bears one of these names.
constexpr HostCommandName kHostCommands[] = {
    {"UNDO", HostCommand::kUndo},
    {"U", HostCommand::kUndoOne},
    {"REDO", HostCommand::kRedo},
    {"REGEN", HostCommand::kRegen},
};

// "_.REGEN", "_REGEN" and "'ZOOM" name REGEN and ZOOM on a host of any language.
std::string BareName(std::string_view name)
{
    // Strips any mix of the three marks, but only at the front. A name of nothing but marks
    // becomes empty, which LookUp calls unknown.
    const auto start = name.find_first_not_of("_.'");
    return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

const HostCommandName* FindHostCommand(const std::string& name)
{
    for (const HostCommandName& command : kHostCommands)
        if (SameName(name, command.name))
            return &command;
    return nullptr;
}

// The steps UNDO is given: a whole number from 1.
std::optional<int> StepCount(const std::string& text)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character it cannot use: "3x" reads as 3, but end falls short
    // of the text, so it is refused. So are "0", "-2" and a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return count;
}

// UNDO's count as typed, asked for when the command line gave none (a host where Space ends
// the command name); none when the prompt was cancelled. Enter gives an empty text: one step.
std::optional<std::string> UndoCount(const std::vector<std::string>& arguments)
{
    if (!arguments.empty())
        return arguments[0];
    char typed[512] = {};
    if (zcedGetString(0, HostTextOf(HostText::kUndoCount), typed) != RTNORM)
        return std::nullopt;
    return std::string(typed);
}

// Why the command failed, from the exception being handled.
std::string FailureReason()
{
    try {
        // Throws the current exception again to learn its type. Call this only while one is being
        // handled: without one, throw ends the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown error";
    }
}

void ReportFailure(std::string_view name, const std::string& reason)
{
    ReportCommandError(HostTextOf(HostText::kCommandFailed) + std::string(name) + HostTextOf(HostText::kFailedBecause) +
                       reason + HostTextOf(HostText::kDrawingKept));
}

// The history moves through its steps one by one: tells each and says when there were none.
template <typename Move>
int MoveSteps(int steps, HostText none, Move move)
{
    // Without a working drawing the loop is skipped and the message for no steps is written.
    ZcDbDatabase* drawing = zcdbWorkingDatabase();
    int done = 0;
    for (; drawing && done < steps; ++done) {
        const Zcad::ErrorStatus status = move(drawing->undoHistory());
        // The history has run out. UNDO 5 with three steps to go back moves three, writes the
        // message below and returns 3.
        if (status == Zcad::eNotApplicable)
            break;
        // A command that runs UNDO itself, while its own step is open.
        if (status != Zcad::eOk) {
            ReportCommandError(std::string("\n") + Zcad::errorStatusText(status));
            // Returns here so that the message about missing steps does not follow the error.
            return done;
        }
    }
    if (done < steps)
        WriteToTranscript(HostTextOf(none));
    return done;
}

}  // namespace

void CommandHost::AddTransparentCommand(std::string name, std::function<void()> run)
{
    // Repeated names are not refused: FindTransparent takes the first match, so the command added
    // earlier wins.
    transparent_.push_back({std::move(name), std::move(run)});
}

const CommandHost::Transparent* CommandHost::FindTransparent(std::string_view name) const
{
    const std::string bare = BareName(name);
    for (const Transparent& command : transparent_)
        if (SameName(bare, command.name))
            return &command;
    return nullptr;
}

CommandHost::Kind CommandHost::LookUp(std::string_view name) const
{
    const std::string bare = BareName(name);
    if (bare.empty())
        return Kind::kUnknown;
    if (FindHostCommand(bare))
        return Kind::kHost;
    if (FindTransparent(bare))
        return Kind::kTransparent;
    return zcedRegCmds()->lookupCmd(bare.c_str()) ? Kind::kRegistered : Kind::kUnknown;
}

CommandHost::Outcome CommandHost::Run(std::string_view commandLine)
{
    const std::vector<std::string> words = SplitWords(commandLine);
    if (words.empty())
        return Outcome::kUnknown;
    const std::vector<std::string> arguments(words.begin() + 1, words.end());
    switch (LookUp(words[0])) {
    case Kind::kUnknown: return Outcome::kUnknown;
    case Kind::kHost: return RunHostCommand(words[0], arguments);
    case Kind::kTransparent:
        // A command that takes no words makes the whole line unknown when some follow, and nothing
        // is run.
        if (!arguments.empty())
            return Outcome::kUnknown;
        // Runs without a step of its own, and an exception from it goes on to the caller of Run.
        FindTransparent(words[0])->run();
        return Outcome::kDone;
    case Kind::kRegistered:
        if (!arguments.empty())
            return Outcome::kUnknown;
        // LookUp has just found this bare name in the same registry, so the pointer is used
        // without a test.
        return RunAsStep(words[0], zcedRegCmds()->lookupCmd(BareName(words[0]).c_str())->function);
    }
    return Outcome::kUnknown;
}

// A command that failed was still found, so it gives true as well.
bool CommandHost::RunNested(std::string_view name) { return Run(name) != Outcome::kUnknown; }

CommandHost::Outcome CommandHost::RunHostCommand(std::string_view name, const std::vector<std::string>& arguments)
{
    // The name must be one of kHostCommands, as Run has made sure: the pointer is used without a
    // test.
    const HostCommand command = FindHostCommand(BareName(name))->command;
    if (!arguments.empty() && command != HostCommand::kUndo)
        return Outcome::kUnknown;
    switch (command) {
    case HostCommand::kUndo:
    {
        if (arguments.size() > 1)
            return Outcome::kUnknown;
        const std::optional<std::string> count = UndoCount(arguments);
        // A cancelled prompt moves nothing and still ends as kDone.
        if (!count)
            break;
        if (count->empty()) {
            Undo(1);
        } else if (const std::optional<int> steps = StepCount(*count)) {
            Undo(*steps);
        } else {
            ReportCommandError(HostTextOf(HostText::kUndoSteps) + *count);
            return Outcome::kFailed;
        }
        break;
    }
    case HostCommand::kUndoOne: Undo(1); break;
    case HostCommand::kRedo: Redo(); break;
    case HostCommand::kRegen: Regenerate(); break;
    }
    return Outcome::kDone;
}

CommandHost::Outcome CommandHost::RunAsStep(std::string_view name, const std::function<void()>& command)
{
    ZcDbDatabase* drawing = zcdbWorkingDatabase();
    // There is no history to keep a step in, so the command runs bare and its exceptions reach the
    // caller unreported.
    if (!drawing) {
        command();
        return Outcome::kDone;
    }
    ZcDbUndoHistory& history = drawing->undoHistory();
    // Has to be asked before beginStep, after which a step is open in any case.
    const bool outermost = !history.stepOpen();
    history.beginStep();
    try {
        command();
    } catch (...) {
        // A command run by a command fails with it: the outermost step goes back whole.
        if (!outermost) {
            // Closes this command's own level before the exception travels on to the RunAsStep
            // around it, which rolls back and reports.
            history.endStep();
            throw;
        }
        const std::string reason = FailureReason();
        (void)history.rollBackStep();
        ReportFailure(BareName(name), reason);
        return Outcome::kFailed;
    }
    // endStep stands first because it must run for nested commands too; with the operands swapped
    // an inner step would stay open. Only the outermost command tells the listener.
    if (history.endStep() && outermost)
        Tell(HistoryMove::kStepKept);
    return Outcome::kDone;
}

int CommandHost::Undo(int steps)
{
    return MoveSteps(steps, HostText::kNothingToUndo, [this](ZcDbUndoHistory& history) {
        const Zcad::ErrorStatus status = history.undo();
        // Told inside the loop, once for each step: UNDO 3 makes up to three calls.
        if (status == Zcad::eOk)
            Tell(HistoryMove::kUndone);
        return status;
    });
}

int CommandHost::Redo()
{
    return MoveSteps(1, HostText::kNothingToRedo, [this](ZcDbUndoHistory& history) {
        const Zcad::ErrorStatus status = history.redo();
        if (status == Zcad::eOk)
            Tell(HistoryMove::kRedone);
        return status;
    });
}

std::vector<std::string> CommandHost::CommandNames() const
{
    // In the order in which LookUp searches; a name held by two tables appears twice.
    std::vector<std::string> names;
    for (const HostCommandName& command : kHostCommands)
        names.push_back(command.name);
    for (const Transparent& command : transparent_)
        names.push_back(command.name);
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        names.push_back(command->globalName);
    return names;
}

void CommandHost::Tell(HistoryMove move) const
{
    // Having a listener is optional; without one the moves go untold.
    if (historyListener_)
        historyListener_(move);
}
