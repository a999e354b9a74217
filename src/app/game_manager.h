#pragma once
// The game manager: the process-wide singleton of clocks, device and store
// calls. This header so far carries only the process-wide mutex.
#include <mutex>

class GameManager {
public:
    // One plain, non-recursive mutex for the whole process. It guards every
    // value-slot access (one access per lock) and every save-file read and
    // write; never hold it while calling a slot operation.
    static std::mutex _mutex;
};
