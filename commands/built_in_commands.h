#pragma once

// The host's own drafting and editing commands beside the plug-in's, in the host's command
// group, written against the same host API as the plug-in:
//   ARC    three points, or a start, a centre and an end (commands/arc_command.h)
//   AREA   the area and perimeter of corners given or of an object (commands/area_command.h)
//   ATTEDIT a block reference picked, then new values for its attributes (commands/attedit_command.h)
//   CIRCLE a centre and a radius, 2P or 3P (commands/circle_command.h)
//   COPY   select objects, a base point, second points for the copies (commands/copy_command.h)
//   DIST   the distance, angle and deltas between two points (commands/dist_command.h)
//   ERASE  select objects, then they are erased (commands/erase_command.h)
//   ID     the coordinates of a point (commands/id_command.h)
//   INSERT a block of the drawing or a drawing file, at a point, scaled and turned, its attributes
//          asked (commands/insert_command.h)
//   LAYER  the layers: current, new, colour, on/off, freeze/thaw, lock/unlock (commands/layer_command.h)
//   LINE   a chain of lines from point to point (commands/line_command.h)
//   LIST   the type, layer, handle and geometry of each object selected (commands/list_command.h)
//   MATCHPROP  a source object, then destinations that take its properties (commands/matchprop_command.h)
//   MIRROR select objects, two points of the mirror line, keep or erase the source
//          (commands/mirror_command.h)
//   MOVE   select objects, a base point, a second point (commands/move_command.h)
//   PLINE  one polyline of line and arc segments (commands/pline_command.h)
//   RECTANG two opposite corners, a closed polyline (commands/rectang_command.h)
//   ROTATE select objects, a base point, an angle or a reference (commands/rotate_command.h)
//   SCALE  select objects, a base point, a factor or a reference (commands/scale_command.h)
//   TEXT   a single line of text: point, height, rotation, the text (commands/text_command.h)
//   TEXTEDIT the text of a text or a multiline text (commands/textedit_command.h)
// Each command is a file of its own, with its texts in both languages (commands/command_text.h).
// Every host registers them, so scripts, the shell and the studio have them alike.
inline constexpr const char* kBuiltInCommandGroup = "MARVO_HOST";

// Registers the commands in the host's command stack; again is harmless.
void RegisterBuiltInCommands();
void RemoveBuiltInCommands();
