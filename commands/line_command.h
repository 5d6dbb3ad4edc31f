#pragma once

// LINE: lines from point to point, each from the point before, until Enter or Esc. Undo takes
// back the last line; Close, from the third point on, joins the last point to the first and
// ends. A point that is the last point again draws nothing and is asked again.
void LineCommand();
