#pragma once

// The studio's own editing commands around the plug-in's, in its command group:
//   ERASE  select objects, then they are erased
//   MOVE   select objects, a base point, a second point: they move by the difference
// They ask through the host's input services, so they run in scripts as typed commands do.
inline constexpr const char* kStudioCommandGroup = "MARVO_STUDIO";

// Registers the commands in the host's command stack; again is harmless.
void RegisterStudioCommands();
void RemoveStudioCommands();
