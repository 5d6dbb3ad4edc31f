#pragma once

// The command that draws roundabout islands, one arm per OK of its dialog.
void IslandsCommand();
