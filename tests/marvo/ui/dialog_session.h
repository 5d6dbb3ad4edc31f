#pragma once

#include <string>
#include <vector>

#include "marvo/resources/marvo_resources.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/input_source.h"
#include "platform/ed/transcript.h"
#include "platform/host/command_host.h"
#include "platform/host/host_scope.h"
#include "platform/script/script_cursor.h"
#include "platform/script/scripted_input_source.h"
#include "platform/sys/resources.h"
#include "platform/ui/dialog_driver.h"

// A new drawing as the working drawing, the English build's resources, and a script that
// answers the prompts and, through Driver (a scripted dialog driver), plays the dialogs, all
// installed as a host installs them.
template <class Driver>
class DialogSession {
public:
    explicit DialogSession(const std::string& script)
        : cursor_(script), source_(cursor_), driver(cursor_, transcript),
          scope_({database, source_, transcript, driver, commands_})
    {
    }
    DialogSession(const DialogSession&) = delete;
    DialogSession& operator=(const DialogSession&) = delete;

    // Empty when the script fitted what was asked, line for line, to its end.
    std::string Error() const
    {
        return cursor_.Error() + (cursor_.Failed() ? "\n" + transcript.Text() : "");
    }

    std::vector<ZcDbObjectId> ModelSpace() const
    {
        const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(database.modelSpaceId(),
                                                                 ZcDb::kForRead);
        return modelSpace->entityIds();
    }

    ZcDbDatabase database;
    StringTranscript transcript;

private:
    const ZcResourceModule resources_{MarvoResources()};
    ScriptCursor cursor_;
    ScriptedInputSource source_;

public:
    Driver driver;

private:
    CommandHost commands_;
    HostScope scope_;
};
