#include "SystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace olbrask::platform::posix {

const SystemCalls& hostSystemCalls() {
    static constexpr SystemCalls host{
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::write,
        ::pwrite,
        ::copy_file_range,
        ::rename,
        ::unlink,
        ::access,
    };
    return host;
}

SystemCalls& systemCalls() {
    static SystemCalls calls = hostSystemCalls();
    return calls;
}

} // namespace olbrask::platform::posix
