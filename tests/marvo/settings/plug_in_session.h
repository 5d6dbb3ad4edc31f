#pragma once

#include <string>
#include <vector>

#include "marvo/resources/string_table.h"
#include "platform/db/database.h"
#include "platform/ed/editor.h"
#include "platform/ed/transcript.h"
#include "platform/sys/resources.h"
#include "platform/ui/dialog_driver.h"

// The strings of either language build, taken from the shared string table.
inline ResourceTable StringsOf(bool polish)
{
    ResourceTable table;
    for (const StringRow& row : StringRows()) {
        if (const char* text = polish ? row.polish : row.english)
            table.strings[row.id] = text;
    }
    return table;
}

// Message boxes as the user sees them; every box is answered with OK.
class MessageBoxLog : public DialogDriver {
public:
    struct Box {
        std::string text, caption;
        unsigned type;
    };

    DialogAction NextAction(const CDialog&) override { return DialogAction::EndOfInput(); }
    void ActionRefused(const CDialog&, const DialogAction&, const std::string&) override {}
    int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned type) override
    {
        boxes.push_back({text, caption, type});
        return 1;
    }
    std::optional<COLORREF> ChooseColor(COLORREF) override { return std::nullopt; }

    std::vector<Box> boxes;
};

// A new working drawing, one build's strings, the command window and message boxes.
class PlugInSession {
public:
    explicit PlugInSession(bool polish = false) : strings_(StringsOf(polish)), module_(strings_)
    {
        ResetEditorState();
        SetTranscript(&transcript);
        SetDialogDriver(&messageBoxes);
        zcdbSetWorkingDatabase(&database);
    }
    ~PlugInSession()
    {
        zcdbSetWorkingDatabase(nullptr);
        SetDialogDriver(nullptr);
        SetTranscript(nullptr);
    }
    PlugInSession(const PlugInSession&) = delete;
    PlugInSession& operator=(const PlugInSession&) = delete;

    ZcDbDatabase database;
    StringTranscript transcript;
    MessageBoxLog messageBoxes;

private:
    ResourceTable strings_;
    ZcResourceModule module_;
};
