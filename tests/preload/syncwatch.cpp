// Preloaded into a helper process (LD_PRELOAD) to see in what order a file
// is written, synced to disk and renamed into place, which nothing else a
// test can look at shows. Every call goes on to the real one; those on files
// whose path starts with $SYNCWATCH_FOLDER are logged, one line each, to the
// file $SYNCWATCH_LOG:
//   write <path>    a write() or pwrite() to the file
//   sync <path>     fsync() or fdatasync() of the file
//   rename <path>   rename() or renameat() of the file to another name
//   link <path>     linkat() of the file to another name

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// The path an open file or folder handle stands for; "" when not known.
void pathOf(int fd, char* path, size_t size)
{
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, size - 1);
    path[n < 0 ? 0 : n] = '\0';
}

void pathAt(int dirfd, const char* name, char* path, size_t size)
{
    if (name[0] == '/' || dirfd == AT_FDCWD) {
        snprintf(path, size, "%s", name);
        return;
    }
    char folder[PATH_MAX];
    pathOf(dirfd, folder, sizeof folder);
    snprintf(path, size, "%s/%s", folder, name);
}

void log(const char* what, const char* path)
{
    const char* folder = getenv("SYNCWATCH_FOLDER");
    const char* file = getenv("SYNCWATCH_LOG");
    if (!folder || !file || strncmp(path, folder, strlen(folder)) != 0)
        return;
    static auto realOpen = real<int (*)(const char*, int, ...)>("open");
    static auto realWrite = real<ssize_t (*)(int, const void*, size_t)>("write");
    const int out = realOpen(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0)
        return;
    char line[PATH_MAX + 16];
    const int n = snprintf(line, sizeof line, "%s %s\n", what, path);
    if (n > 0)
        realWrite(out, line, size_t(n));
    close(out);
}

void logFd(const char* what, int fd)
{
    char path[PATH_MAX];
    pathOf(fd, path, sizeof path);
    log(what, path);
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buf, size_t count)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    logFd("write", fd);
    return next(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset)
{
    static auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    logFd("write", fd);
    return next(fd, buf, count, offset);
}

int fsync(int fd)
{
    static auto next = real<int (*)(int)>("fsync");
    logFd("sync", fd);
    return next(fd);
}

int fdatasync(int fd)
{
    static auto next = real<int (*)(int)>("fdatasync");
    logFd("sync", fd);
    return next(fd);
}

int renameat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath)
{
    static auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    char path[PATH_MAX];
    pathAt(olddirfd, oldpath, path, sizeof path);
    log("rename", path);
    return next(olddirfd, oldpath, newdirfd, newpath);
}

int rename(const char* oldpath, const char* newpath)
{
    static auto next = real<int (*)(const char*, const char*)>("rename");
    log("rename", oldpath);
    return next(oldpath, newpath);
}

int linkat(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, int flags)
{
    static auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    char path[PATH_MAX];
    pathAt(olddirfd, oldpath, path, sizeof path);
    log("link", path);
    return next(olddirfd, oldpath, newdirfd, newpath, flags);
}

} // extern "C"
