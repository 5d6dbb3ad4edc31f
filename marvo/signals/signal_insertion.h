#pragma once

#include <string>

// Asks the insertion point and the direction, inserts the head `code` from its template drawing
// turned across the direction, lets the user draw the description line and puts the signal
// description block naming the head at its end. Groups what it drew when the drawing's settings
// ask for it. A refused point inserts nothing, and so does a head whose template cannot be read
// (the toolkit says why). The heads take no layer: the destination plays no part here.
void InsertSignalHead(const std::string& code);
