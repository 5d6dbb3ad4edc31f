#pragma once

// MIRROR: select objects and two points of the mirror line (in the user's plane); their mirror
// images are added, and the source objects are kept or, at Yes, mirrored in place. Texts keep
// reading from left to right: their places are mirrored, their letters are not.
void MirrorCommand();
