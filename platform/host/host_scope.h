#pragma once

#include "platform/ed/editor.h"

class CommandHost;
class DialogDriver;
class InputSource;
class Transcript;
class ZcDbDatabase;

// What a host is made of while it runs: all borrowed, kept alive by the host.
struct HostParts {
    ZcDbDatabase& drawing;
    InputSource& input;
    Transcript& transcript;
    DialogDriver& dialogs;
    CommandHost& commands;
    CommandErrorListener commandErrors = {};  // hears each error a command reports
};

// Makes the parts the host's globals for as long as it lives: the working drawing, the input
// source, the command window, the dialog driver, the listener of command errors and the command
// host zcedCmd runs through, with the editor state fresh. Each is put back at its end; the
// working drawing only while it is still the one installed.
class HostScope {
public:
    explicit HostScope(const HostParts& parts);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    ZcDbDatabase* installed_;
    ZcDbDatabase* drawing_;
    InputSource* input_;
    Transcript* transcript_;
    DialogDriver* dialogs_;
    CommandRunner* commands_;
    CommandErrorListener commandErrors_;
};
