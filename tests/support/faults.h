// Things going wrong at the moment a file is synced to disk.
#pragma once

#include <functional>

// While this lives, `fault` is called before each fsync of the program's code. It returns an error number, or 0.
class SyncFault {
public:
    explicit SyncFault(std::function<int()> fault);
    ~SyncFault();
};
