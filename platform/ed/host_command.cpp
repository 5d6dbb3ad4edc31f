/*
 * Runs commands by name from inside other commands, and counts regenerations. zcedCommand turns
 * its variable arguments into a result-buffer chain and passes it to zcedCmd, which hands the name
 * to the installed runner.
 */
#include "platform/ed/host_command.h"

#include <cstdarg>
#include <memory>

#include "platform/ed/editor_state.h"
#include "platform/ed/host_texts.h"

namespace {

struct ChainDeleter {
    void operator()(resbuf* chain) const { zcutRelRb(chain); }
};
using Chain = std::unique_ptr<resbuf, ChainDeleter>;

// The type decides which argument is read next, so the value passed must match it exactly; a type
// of no listed kind reads none.
resbuf* NewItem(int type, va_list& args)
{
    resbuf* rb = zcutNewRb(type);
    switch (zcutResValKind(static_cast<short>(type))) {
    case ZcResValKind::kString: zcutSetRbString(rb, va_arg(args, const char*)); break;
    case ZcResValKind::kReal: rb->resval.rreal = va_arg(args, double); break;
    // A short passed through "..." arrives as an int, so it must be read as one.
    case ZcResValKind::kShort: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
    case ZcResValKind::kLong: rb->resval.rlong = va_arg(args, int); break;
    case ZcResValKind::kPoint: {
        const double* p = va_arg(args, const double*);
        for (int i = 0; i < 3; ++i)
            rb->resval.rpoint[i] = p[i];
        break;
    }
    default: break;
    }
    return rb;
}

}  // namespace

int zcedCommand(int firstType, ...)
{
    va_list args;
    va_start(args, firstType);
    Chain chain;
    resbuf* last = nullptr;
    // Types and values alternate: RTSTR, "REGEN", RTNONE makes a chain of one item. Without the
    // end mark va_arg would read past the arguments.
    for (int type = firstType; type != RTNONE && type != 0; type = va_arg(args, int)) {
        resbuf* item = NewItem(type, args);
        if (last)
            last->rbnext = item;
        else
            chain.reset(item);
        last = item;
    }
    va_end(args);
    return zcedCmd(chain.get());
}

int zcedCmd(const resbuf* items)
{
    if (!items || items->restype != RTSTR || !items->resval.rstring)
        return RTERROR;
    CommandRunner* runner = Editor().commandRunner;
    return runner && runner->RunNested(items->resval.rstring) ? RTNORM : RTERROR;
}

void Regenerate()
{
    ++Editor().regenCount;
    WriteToTranscript(HostTextOf(HostText::kRegenerating));
}

int RegenCount() { return Editor().regenCount; }
