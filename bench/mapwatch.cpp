// mapwatch PROGRAM [ARGS...]
//
// Starts PROGRAM and prints one line for each of its top-level windows that is
// mapped on the X display, timed from just before the program was started:
//
//   pid <pid>
//   map <ms> <window id> <width>x<height> <name>
//   exit <status>
//
// The program's own output goes to stderr, so stdout carries only these lines.
// Watching MapNotify on the root window sees a map the moment the X server
// makes it, without polling; with no window manager the program's top-level
// windows are the root window's children.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace {

volatile sig_atomic_t stopRequested = 0;

void onStopSignal(int)
{
    stopRequested = 1;
}

double millisecondsSince(const timespec& start)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec - start.tv_sec) * 1e3 + double(now.tv_nsec - start.tv_nsec) / 1e6;
}

// The window may be gone already (a short-lived popup); X errors are not fatal here.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success
        && data && count == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

std::string windowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success
        && data && format == 8)
        name.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(display, window, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwatch PROGRAM [ARGS...]\n");
        return 2;
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);

    // A busy X server now and then refuses a connection; a moment later it takes it.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 20 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "mapwatch: cannot open the X display (%s), trying again\n", std::strerror(errno));
            usleep(50000);
        }
    }
    if (!display) {
        std::fprintf(stderr, "mapwatch: cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    struct sigaction action{};
    action.sa_handler = onStopSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("mapwatch: fork");
        return 2;
    }
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "mapwatch: cannot start %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }
    std::printf("pid %ld\n", long(child));

    int status = 0;
    bool ended = false;
    while (!ended) {
        if (stopRequested) {
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
            break;
        }
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.event != root)
                continue;
            const double ms = millisecondsSince(start);
            const Window window = event.xmap.window;
            if (windowPid(display, window) != child)
                continue;
            XWindowAttributes attributes{};
            XGetWindowAttributes(display, window, &attributes);
            std::printf("map %.2f 0x%lx %dx%d %s\n", ms, window, attributes.width, attributes.height,
                        windowName(display, window).c_str());
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, 50);
        const pid_t done = waitpid(child, &status, WNOHANG);
        ended = done == child;
    }
    std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    XCloseDisplay(display);
    return 0;
}
