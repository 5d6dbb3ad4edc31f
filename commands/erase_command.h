#pragma once

// ERASE: select objects, then they are erased.
void EraseCommand();
