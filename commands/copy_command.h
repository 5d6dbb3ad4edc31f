#pragma once

// COPY: select objects and a base point, then one copy for each second point until Enter or
// Exit; Undo takes back the last copy. Enter at the first second point copies them by the base
// point taken as a displacement, and ends. A second point that is the base point copies nothing.
void CopyCommand();
