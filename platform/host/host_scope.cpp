/*
 * Puts the host's parts in place of the editor's globals on construction and gives back the saved
 * ones on destruction, so nested scopes must end in the reverse order of their creation.
 */
#include "platform/host/host_scope.h"

#include "platform/db/database.h"
#include "platform/host/command_host.h"
#include "platform/ui/dialog_driver.h"

HostScope::HostScope(const HostParts& parts)
    : installed_(&parts.drawing),
      drawing_(zcdbWorkingDatabase()),
      input_(GetInputSource()),
      transcript_(GetTranscript()),
      dialogs_(GetDialogDriver()),
      commands_(GetCommandRunner()),
      commandErrors_(GetCommandErrorListener())
{
    // The member initialisers have already read the old globals, so they can be overwritten from
    // here on.
    zcdbSetWorkingDatabase(&parts.drawing);
    ResetEditorState();
    SetInputSource(&parts.input);
    SetTranscript(&parts.transcript);
    SetDialogDriver(&parts.dialogs);
    SetCommandRunner(&parts.commands);
    SetCommandErrorListener(parts.commandErrors);
}

HostScope::~HostScope()
{
    SetCommandErrorListener(std::move(commandErrors_));
    SetCommandRunner(commands_);
    SetDialogDriver(dialogs_);
    SetTranscript(transcript_);
    SetInputSource(input_);
    // A host that opened another drawing meanwhile (the studio) keeps it: the one before may be gone.
    if (zcdbWorkingDatabase() == installed_)
        zcdbSetWorkingDatabase(drawing_);
}
