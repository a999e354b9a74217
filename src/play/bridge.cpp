#include "play/bridge.h"

void DummyUpdate() {}
