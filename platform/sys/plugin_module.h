#pragma once

#include <memory>
#include <string>

#include "platform/sys/error.h"
#include "platform/sys/zrx_entry.h"

// A loaded plug-in library. Loading opens the file, finds zcrxEntryPoint and sends it the
// initialise message (the library handle is the application id); destruction sends the unload message and closes the library, so the
// plug-in's static objects (its resource module among them) go with it.
class PluginModule {
public:
    static Expected<std::unique_ptr<PluginModule>> Load(const std::string& file);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    const std::string& File() const { return file_; }

private:
    PluginModule(std::string file, void* library, ZcRxEntryPointFunction entry);

    std::string file_;
    void* library_;
    ZcRxEntryPointFunction entry_;
};
