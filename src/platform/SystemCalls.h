#pragma once

#include <sys/types.h>

namespace olbrask::platform::posix {

// The calls by which the file layer creates, writes, renames and deletes files on the
// host. The program keeps the host's own; a test replaces some of them to put a fault
// below the layer (a full disk, a folder that keeps its files), whoever runs it.
struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    ssize_t (*pwrite)(int fd, const void* data, size_t size, off_t offset);
    ssize_t (*copyFileRange)(int in, off_t* inOffset, int out, off_t* outOffset, size_t size,
                             unsigned flags);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*access)(const char* path, int mode);
};

// The host's own calls.
const SystemCalls& hostSystemCalls();
// The calls the file layer makes: the host's own until a test replaces some.
SystemCalls& systemCalls();

} // namespace olbrask::platform::posix
