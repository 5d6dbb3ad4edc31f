/*
 * Stands in for the interactive editor so that input helpers can run without a user. A test queues
 * answers with chained calls, runs a helper, and the helper's prompts arrive at Next, which
 * records each request and hands out the oldest answer. The input source, transcript and working
 * database are registered globally, so only one instance should live at a time: destroying one
 * clears the registrations for all.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "marvo/resources/marvo_resources.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/ed/editor.h"
#include "platform/ed/host_application_services.h"
#include "platform/ed/input_source.h"
#include "platform/ed/result_codes.h"
#include "platform/ed/transcript.h"
#include "platform/sys/resources.h"

// A new drawing as the working drawing, the English resources, and a user who gives the
// queued answers (and cancels once they run out). Every prompt shown is kept.
class ScriptedEditor : public InputSource {
public:
    ScriptedEditor()
    {
        // Clears what an earlier test left in the editor before this instance registers itself.
        ResetEditorState();
        SetInputSource(this);
        SetTranscript(&transcript);
        zcdbHostApplicationServices()->setWorkingDatabase(&database);
    }
    ~ScriptedEditor() override
    {
        // The registrations are plain pointers into this object. They are cleared here, before the
        // members they point to are destroyed.
        zcdbHostApplicationServices()->setWorkingDatabase(nullptr);
        SetTranscript(nullptr);
        SetInputSource(nullptr);
    }

    ScriptedEditor& Point(double x, double y, double z = 0.0)
    {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Point;
        answer.point = {x, y, z};
        // The echo has six decimals and leaves out z: Point(1, 0) echoes "1.000000,0.000000".
        answer.echo = std::to_string(x) + "," + std::to_string(y);
        answers_.push_back(answer);
        return *this;
    }
    ScriptedEditor& Number(double value)
    {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Number;
        answer.number = value;
        answer.echo = std::to_string(value);
        answers_.push_back(answer);
        return *this;
    }
    ScriptedEditor& Text(const std::string& text)
    {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Text;
        answer.text = text;
        answer.echo = text;
        answers_.push_back(answer);
        return *this;
    }
    ScriptedEditor& Selection(SelectionAnswer selection)
    {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Selection;
        answer.selection = std::move(selection);
        answers_.push_back(answer);
        return *this;
    }
    ScriptedEditor& Enter()
    {
        InputAnswer answer;
        answer.kind = InputAnswer::Kind::Enter;
        answers_.push_back(answer);
        return *this;
    }
    ScriptedEditor& Cancel()
    {
        // A queued cancel lets further answers follow it, unlike the cancel given when the queue
        // is empty.
        answers_.push_back(InputAnswer::Cancel());
        return *this;
    }

    InputAnswer Next(const InputRequest& request) override
    {
        // Recorded before the queue is checked, so a prompt that gets the fallback cancel is kept
        // as well.
        requests.push_back(request);
        if (answers_.empty())
            return InputAnswer::Cancel();
        InputAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }

    // The ids of model space's entities in drawing order.
    std::vector<ZcDbObjectId> ModelSpaceIds() const
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(database.modelSpaceId(),
                                                           ZcDb::kForRead);
        return modelSpace->entityIds();
    }

    ZcDbDatabase database;
    StringTranscript transcript;
    std::vector<InputRequest> requests;

private:
    const ZcResourceModule resources_{MarvoResources()};
    std::deque<InputAnswer> answers_;
};
