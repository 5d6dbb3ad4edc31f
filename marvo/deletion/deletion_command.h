#pragma once

// The command M_Likwidacja: marks the selected block references as deleted.
void DeletionCommand();
