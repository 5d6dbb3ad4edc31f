#pragma once

// MOVE: select objects, a base point, a second point: they move by the difference. Entities the
// drawing only carries as read are counted as not moved.
void MoveCommand();
