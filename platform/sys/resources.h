#pragma once

#include <map>
#include <string>

#include "platform/sys/dialog_template.h"

// Resources of a loaded plug-in, found by id the way the host searches its resource chain.
//
// A plug-in joins the chain at start-up by holding a static ZcResourceModule over its
// ResourceTable: the object is constructed when the library is loaded and destroyed when it
// is unloaded, so the plug-in's resources are found exactly while it is loaded. Look-ups
// search the most recently registered module first.

struct ImageResource {
    int width = 0;
    int height = 0;
    std::string png;  // the picture as PNG file contents
};

struct ResourceTable {
    std::map<int, std::string> strings;  // UTF-8 texts
    std::map<int, DialogTemplate> dialogs;
    std::map<int, ImageResource> icons;  // the picture a list shows (32 x 32)
    std::map<int, ImageResource> bitmaps;
    std::string language = "en";  // of its texts: "en" or "pl"
};

class ZcResourceModule {
public:
    explicit ZcResourceModule(const ResourceTable& table);  // the table must outlive the module
    ~ZcResourceModule();
    ZcResourceModule(const ZcResourceModule&) = delete;
    ZcResourceModule& operator=(const ZcResourceModule&) = delete;

private:
    const ResourceTable& table_;
};

// An id no loaded module holds loads as an empty text.
std::string LoadResourceString(int id);
const DialogTemplate* FindDialogTemplate(int id);
const ImageResource* FindIcon(int id);
const ImageResource* FindBitmap(int id);
// The language of the newest module's texts, "en" while none is loaded: the host speaks the
// language of the plug-in build it loaded.
std::string LoadedLanguage();
