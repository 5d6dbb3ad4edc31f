#include "platform/ed/host_command.h"

#include <cstdarg>
#include <memory>
#include <string>
#include <strings.h>

#include "platform/ed/command_stack.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/host_texts.h"

namespace {

struct ChainDeleter {
    void operator()(resbuf* chain) const { zcutRelRb(chain); }
};
using Chain = std::unique_ptr<resbuf, ChainDeleter>;

// "_.REGEN" and "_REGEN" name the same command as "REGEN" on any language's host.
std::string CommandName(const char* text)
{
    std::string name = text ? text : "";
    const auto start = name.find_first_not_of("_.'");
    return start == std::string::npos ? std::string() : name.substr(start);
}

resbuf* NewItem(int type, va_list& args)
{
    resbuf* rb = zcutNewRb(type);
    switch (zcutResValKind(static_cast<short>(type))) {
    case ZcResValKind::kString: zcutSetRbString(rb, va_arg(args, const char*)); break;
    case ZcResValKind::kReal: rb->resval.rreal = va_arg(args, double); break;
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
    const std::string name = CommandName(items->resval.rstring);
    if (strcasecmp(name.c_str(), "REGEN") == 0) {
        ++Editor().regenCount;
        WriteToTranscript(HostTextOf(HostText::kRegenerating));
        return RTNORM;
    }
    const ZcEdCommand* command = zcedRegCmds()->lookupCmd(name.c_str());
    if (!command)
        return RTERROR;
    command->function();
    return RTNORM;
}

int RegenCount() { return Editor().regenCount; }
