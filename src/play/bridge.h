#pragma once
// Calls of the arcade engine into the in-play host. Only the ones in use so far.

// Nothing: copy 4's frame without input ends with it.
void DummyUpdate();
