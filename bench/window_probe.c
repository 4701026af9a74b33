/* Starts a program on an X server and reports, on one line, the seconds from
 * its start to its first frame (the first drawing into its first mapped
 * window, as the server's DAMAGE extension reports it), and its resident
 * memory in kilobytes after it has rested for a while; then ends it.
 * Usage: window_probe REST_MS PROGRAM [ARGS...]   (DISPLAY names the server) */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static long ResidentKb(pid_t pid)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    long kb = -1;
    if (!f)
        return kb;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0)
            kb = strtol(line + 6, NULL, 10);
    fclose(f);
    return kb;
}

static void End(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: window_probe REST_MS PROGRAM [ARGS...]\n");
        return 2;
    }
    const int restMs = atoi(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "window_probe: cannot open display\n");
        return 2;
    }
    int damageEvent, damageError;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "window_probe: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const int fd = ConnectionNumber(display);
    Window mapped = None;
    double shown = -1;
    while (shown < 0 && Now() - start < 20) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            /* Drawing is watched from a window's creation, before it can be
             * mapped and drawn into. */
            if (e.type == CreateNotify) {
                XDamageCreate(display, e.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (e.type == MapNotify && mapped == None) {
                mapped = e.xmap.window;
            } else if (e.type == damageEvent + XDamageNotify && mapped != None && shown < 0 &&
                       ((XDamageNotifyEvent*)&e)->drawable == mapped) {
                shown = Now() - start;
            }
        }
        if (shown >= 0 || waitpid(pid, NULL, WNOHANG) == pid)
            break;
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        struct timeval tv = {0, 100000};
        select(fd + 1, &set, NULL, NULL, &tv);
    }
    if (shown < 0) {
        fprintf(stderr, "window_probe: %s showed no frame\n", argv[2]);
        End(pid);
        return 1;
    }
    usleep((useconds_t)restMs * 1000);
    const long kb = ResidentKb(pid);
    End(pid);
    XCloseDisplay(display);
    printf("%.4f %ld\n", shown, kb);
    return 0;
}
