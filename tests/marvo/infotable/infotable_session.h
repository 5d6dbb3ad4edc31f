#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/db/font_finder.h"
#include "tests/marvo/ui/dialog_looks.h"
#include "tests/marvo/ui/plan_session.h"

// The information table dialog played from a script in a new drawing, texts measured in the
// shipped font.
class InfoTableSession : public PlanSession<LookingDriver> {
public:
    explicit InfoTableSession(const std::string& script) : PlanSession(script)
    {
        SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"});
    }

    // The anonymous blocks of the drawing.
    std::vector<std::string> AnonymousBlocks() const
    {
        std::vector<std::string> found;
        for (const std::string& name : BlockNames())
            if (name.starts_with('*') && name != "*Model_Space" &&
                !name.starts_with("*Paper_Space"))
                found.push_back(name);
        return found;
    }
};
