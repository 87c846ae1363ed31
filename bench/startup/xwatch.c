/* Times a program's start-up on an X display.
 *
 *   quorin_xwatch [--quiet-ms N] [--timeout-ms N] -- program [args...]
 *   quorin_xwatch --probe
 *
 * Before starting the program it listens on the root window for
 * SubstructureNotify (a top-level window being mapped) and asks the DAMAGE
 * extension for every change of the root window's contents, children
 * included. Then it forks and execs the program, taking the time just before
 * the fork as zero, and reports on one line:
 *
 *   map_ms=...        the first top-level window of the program (or of a process
 *                     it started, when it is a wrapper) became viewable
 *   first_damage_ms=  the first change of the screen after that map
 *   painted_ms=...    the last change before N ms without any (300 by default)
 *   rss_kb=...        the program's peak resident set (wait4's ru_maxrss)
 *   damage_events=... changes reported from the map to the end
 *   window=WxH        the size of that window, frame excluded
 *
 * The program, with any process it started, is killed (SIGKILL) once
 * painted, so its shutdown is never timed. Events arrive by blocking on the connection, not by polling.
 * --probe only checks that the display can be opened (exit status 0 if so).
 * Exit status 2 means the program did not map a window, or did not stop
 * painting, before the time-out; 3 that it exited on its own first.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

/* The process id a client put on its window, or 0 when it put none. */
static long WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = NULL;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *(long*)data; /* Xlib hands 32-bit items over as longs */
        XFree(data);
    }
    return pid;
}

/* Whether process `pid` is `ancestor` or one of its descendants (a program
 * started through a wrapper such as strace or perf). */
static int IsSameOrDescendant(long pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        if (pid == ancestor)
            return 1;
        char path[64];
        snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        FILE* stat = fopen(path, "r");
        if (!stat)
            return 0;
        /* pid (comm) state ppid ...; comm may hold blanks and parentheses. */
        char line[512];
        const int read = fgets(line, sizeof line, stat) != NULL;
        fclose(stat);
        const char* end = read ? strrchr(line, ')') : NULL;
        long parent = 0;
        if (!end || sscanf(end + 1, " %*c %ld", &parent) != 1)
            return 0;
        pid = parent;
    }
    return 0;
}

/* A window destroyed between its map and our look at it must not end the
 * watch: such errors are ignored. */
static int IgnoreXError(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;
}

/* The program's process group once started: whatever ends the watch
 * (Ctrl+C, a kill, a lost display) ends the program too. */
static volatile pid_t g_child = 0;

static void KillChild(void)
{
    if (g_child > 0) {
        kill(-g_child, SIGKILL);
        kill(g_child, SIGKILL);
    }
}

static void OnSignal(int signalNumber)
{
    KillChild();
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

static int OnLostDisplay(Display* display)
{
    (void)display;
    KillChild();
    fprintf(stderr, "quorin_xwatch: lost the connection to the display\n");
    _exit(1);
}

static void Usage(void)
{
    fprintf(stderr,
        "usage: quorin_xwatch [--quiet-ms N] [--timeout-ms N] -- program [args...]\n"
        "       quorin_xwatch --probe\n");
    exit(64);
}

int main(int argc, char* argv[])
{
    int quietMs = 300;
    int timeoutMs = 30000;
    int probe = 0;
    int arg = 1;
    for (; arg < argc; ++arg) {
        if (strcmp(argv[arg], "--") == 0) {
            ++arg;
            break;
        }
        if (strcmp(argv[arg], "--probe") == 0)
            probe = 1;
        else if (strcmp(argv[arg], "--quiet-ms") == 0 && arg + 1 < argc)
            quietMs = atoi(argv[++arg]);
        else if (strcmp(argv[arg], "--timeout-ms") == 0 && arg + 1 < argc)
            timeoutMs = atoi(argv[++arg]);
        else
            Usage();
    }

    if (!probe && (arg >= argc || quietMs <= 0 || timeoutMs <= 0))
        Usage();

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        if (!probe)
            fprintf(stderr, "quorin_xwatch: cannot open display %s\n", XDisplayName(NULL));
        return 1;
    }
    if (probe) {
        XCloseDisplay(display);
        return 0;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "quorin_xwatch: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    XSetIOErrorHandler(OnLostDisplay);
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    signal(SIGHUP, OnSignal);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    /* Whatever was on its way before now belongs to an earlier program. */
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }

    fflush(NULL);
    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        perror("quorin_xwatch: fork");
        return 1;
    }
    if (child > 0) {
        setpgid(child, child); /* also here, so that it is so before any kill */
        g_child = child;
    }
    if (child == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        close(ConnectionNumber(display));
        /* Its own process group, so that a wrapper and what it started
         * are killed together. */
        setpgid(0, 0);
        execvp(argv[arg], argv + arg);
        fprintf(stderr, "quorin_xwatch: cannot start %s: %s\n", argv[arg], strerror(errno));
        _exit(127);
    }

    double mapAt = -1, firstDamageAt = -1, lastDamageAt = -1;
    XWindowAttributes mapped = {0};
    long damageEvents = 0;
    int status = 0;
    const char* failure = NULL;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = NowMs();
            if (event.type == MapNotify && event.xmap.event == root && mapAt < 0) {
                const long pid = WindowPid(display, event.xmap.window);
                if (pid == 0 || IsSameOrDescendant(pid, child)) {
                    mapAt = at;
                    XGetWindowAttributes(display, event.xmap.window, &mapped);
                }
            } else if (event.type == damageEvent + XDamageNotify && mapAt >= 0) {
                if (firstDamageAt < 0)
                    firstDamageAt = at;
                lastDamageAt = at;
                ++damageEvents;
            }
        }
        const double now = NowMs();
        if (now - start > timeoutMs) {
            failure = mapAt < 0 ? "no window was mapped" : "the screen did not settle";
            break;
        }
        if (mapAt >= 0) {
            const double settledFrom = lastDamageAt >= 0 ? lastDamageAt : mapAt;
            if (now - settledFrom >= quietMs)
                break;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            g_child = 0;
            kill(-child, SIGKILL); /* anything a wrapper left behind */
            if (WIFSIGNALED(status))
                fprintf(stderr, "quorin_xwatch: %s was killed by signal %d before it was painted\n", argv[arg],
                    WTERMSIG(status));
            else
                fprintf(stderr, "quorin_xwatch: %s exited with status %d before it was painted\n", argv[arg],
                    WEXITSTATUS(status));
            return 3;
        }
        /* Wake for the next event, the end of the quiet period or, now and
         * then, to notice a program that died without a window. */
        int waitMs = 50;
        if (mapAt >= 0) {
            const double settledFrom = lastDamageAt >= 0 ? lastDamageAt : mapAt;
            const double left = settledFrom + quietMs - now;
            waitMs = left < waitMs ? (int)left + 1 : waitMs;
        }
        struct pollfd connection = { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, waitMs);
    }

    KillChild();
    struct rusage usage;
    memset(&usage, 0, sizeof usage);
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    XCloseDisplay(display);
    if (failure) {
        fprintf(stderr, "quorin_xwatch: %s within %d ms\n", failure, timeoutMs);
        return 2;
    }
    const double painted = lastDamageAt >= 0 ? lastDamageAt : mapAt;
    printf("map_ms=%.2f first_damage_ms=%.2f painted_ms=%.2f rss_kb=%ld damage_events=%ld window=%dx%d\n",
        mapAt - start, (firstDamageAt >= 0 ? firstDamageAt : mapAt) - start, painted - start, usage.ru_maxrss,
        damageEvents, mapped.width, mapped.height);
    return 0;
}
