#pragma once

// LIST: select objects, then each one's type, layer, handle and geometry. Changes nothing.
void ListCommand();
