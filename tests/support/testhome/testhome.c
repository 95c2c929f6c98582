// corvantis-testhome [--private-network] COMMAND [ARG...]: runs one test with a home of its own.
// It makes a fresh folder under $TMPDIR (or /tmp) with home/ and runtime/ (mode 0700), points
// HOME and the XDG base folders at them, and execs COMMAND in its own place, so that ctest sees
// the test's own exit status, signal and time-out. The test heads a process group of its own;
// a detached helper waits for that group to end (also when ctest kills the test) and removes
// the folder.
//
// The test gets none of the user's desktop: no display, and a session bus and sound server
// address in its own runtime folder, where nothing listens unless the test starts its own.
// With --private-network it runs in a network namespace of its own where only lo is up and
// any port may be taken.
//
// The user's real home (the one in the password database) is hidden behind an empty tmpfs in
// a private mount namespace for the test and all it starts; only the folders named in
// $CORVANTIS_TESTHOME_KEEP (colon-separated), the working folder and the test's own folder are
// mounted back where they lie inside it. Without root, the namespaces lie in a user namespace
// that maps the user to itself. When the test's process group has ended, whatever landed on the
// tmpfs is written to $CORVANTIS_TESTHOME_REPORTS/PID.landed; PID.running marks a test whose
// check is not done yet (see cmake/TestHomeReports.cmake).

#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../namespaces.h"

static const char k_Prefix[] = "corvantis-testhome: ";

// What the folders are called inside the test's own folder, and the variable that names each.
static const struct {
    const char* variable;
    const char* path;
} k_Folders[] = {
    { "HOME", "home" },
    { "XDG_CONFIG_HOME", "home/.config" },
    { "XDG_DATA_HOME", "home/.local/share" },
    { "XDG_STATE_HOME", "home/.local/state" },
    { "XDG_CACHE_HOME", "home/.cache" },
    { "XDG_RUNTIME_DIR", "runtime" },
};

// What a test must not see of the user's session; the bus and sound server get addresses of the
// test's own instead.
static const char* const k_Dropped[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY", "SESSION_MANAGER",
    "DBUS_SESSION_BUS_PID", "DBUS_SESSION_BUS_WINDOWID", "SSH_AUTH_SOCK", "GNOME_KEYRING_CONTROL",
    "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR", "PULSE_COOKIE", "PULSE_CLIENTCONFIG",
};

// Removes everything below the open directory dirFd, then closes it. Folders a test made
// unreadable or read-only are opened up first.
static void removeContents(int dirFd)
{
    fchmod(dirFd, 0700);
    DIR* dir = fdopendir(dirFd);
    if (dir == NULL) {
        close(dirFd);
        return;
    }
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        const char* name = entry->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
            continue;
        }
        if (unlinkat(dirfd(dir), name, 0) == 0 || (errno != EISDIR && errno != EPERM)) {
            continue;
        }
        int child = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0 && errno == EACCES && fchmodat(dirfd(dir), name, 0700, 0) == 0) {
            child = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        // removeContents gives it its write bit back before emptying it.
        if (child >= 0) {
            removeContents(child);
            unlinkat(dirfd(dir), name, AT_REMOVEDIR);
        }
    }
    closedir(dir);
}

static void removeTree(const char* path)
{
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        removeContents(fd);
    }
    rmdir(path);
}

// The hidden home: the tmpfs over the user's real home, the folders made in it to mount kept
// folders back on (relative to the home), and where the check reports.
static struct {
    int fd;
    dev_t device;
    char path[PATH_MAX];
    char made[64][PATH_MAX];
    int madeCount;
    char reports[PATH_MAX];
    pid_t test;
} g_Hidden = { .fd = -1 };

// Private mounts, and with network a network of the test's own where only lo is up and any
// port may be taken, as root may anywhere.
static int enterNamespaces(int network)
{
    if (!network) {
        return corvantis_unshare(CLONE_NEWNS, CORVANTIS_KEEP_UID);
    }
    if (corvantis_enter_private_network(CLONE_NEWNS, CORVANTIS_KEEP_UID) != 0) {
        return -1;
    }
    return corvantis_write_file("/proc/sys/net/ipv4/ip_unprivileged_port_start", "0");
}

// Whether path lies strictly inside folder (both resolved).
static int isInside(const char* path, const char* folder)
{
    const size_t n = strlen(folder);
    return strncmp(path, folder, n) == 0 && path[n] == '/';
}

// Hides home behind an empty tmpfs; each kept folder inside it is bound back at its place. Ok
// when there is nothing to hide; -1 when the home cannot be hidden.
static int hideHome(const char* home, char keep[][PATH_MAX], int keepCount)
{
    char resolved[PATH_MAX];
    if (home == NULL || realpath(home, resolved) == NULL || strcmp(resolved, "/") == 0) {
        return 0;
    }
    int inside[64];
    int insideCount = 0;
    for (int i = 0; i < keepCount && insideCount < 64; i++) {
        if (strcmp(keep[i], resolved) == 0 || isInside(resolved, keep[i])) {
            fprintf(stderr, "%sthe home %s lies in %s, which the test needs: it stays visible\n", k_Prefix, resolved,
                    keep[i]);
            return 0;
        }
        if (isInside(keep[i], resolved)) {
            inside[insideCount++] = i;
        }
    }
    // Kept folders are cloned first, as the tmpfs covers them next.
    int trees[64];
    for (int i = 0; i < insideCount; i++) {
        trees[i] = open_tree(AT_FDCWD, keep[inside[i]], OPEN_TREE_CLONE | OPEN_TREE_CLOEXEC | AT_RECURSIVE);
        if (trees[i] < 0) {
            return -1;
        }
    }
    if (mount("tmpfs", resolved, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0700,size=64m") != 0) {
        return -1;
    }
    snprintf(g_Hidden.path, sizeof g_Hidden.path, "%s", resolved);
    const size_t base = strlen(resolved) + 1;
    for (int i = 0; i < insideCount; i++) {
        char path[PATH_MAX];
        snprintf(path, sizeof path, "%s/", keep[inside[i]]);
        for (char* slash = strchr(path + base, '/'); slash != NULL; slash = strchr(slash + 1, '/')) {
            *slash = '\0';
            if (mkdir(path, 0755) == 0 && g_Hidden.madeCount < 64) {
                snprintf(g_Hidden.made[g_Hidden.madeCount++], PATH_MAX, "%s", path + base);
            }
            *slash = '/';
        }
        path[strlen(path) - 1] = '\0';
        if (move_mount(trees[i], "", AT_FDCWD, path, MOVE_MOUNT_F_EMPTY_PATH) != 0) {
            return -1;
        }
        close(trees[i]);
    }
    g_Hidden.fd = open(resolved, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (g_Hidden.fd < 0 || fstat(g_Hidden.fd, &st) != 0) {
        return -1;
    }
    g_Hidden.device = st.st_dev;
    return 0;
}

static int wasMade(const char* relative)
{
    for (int i = 0; i < g_Hidden.madeCount; i++) {
        if (strcmp(g_Hidden.made[i], relative) == 0) {
            return 1;
        }
    }
    return 0;
}

// Lists into out what landed below dirFd (relative name prefix) on the hidden home's tmpfs;
// mounted-back folders and the folders made for them do not count. The count listed.
static int listLanded(int dirFd, const char* prefix, FILE* out)
{
    DIR* dir = fdopendir(dirFd);
    if (dir == NULL) {
        close(dirFd);
        return 0;
    }
    int count = 0;
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        char relative[PATH_MAX];
        snprintf(relative, sizeof relative, "%s%s%s", prefix, prefix[0] != '\0' ? "/" : "", entry->d_name);
        struct stat st;
        if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != g_Hidden.device) {
            continue;
        }
        if (S_ISDIR(st.st_mode) && wasMade(relative)) {
            const int child = openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                count += listLanded(child, relative, out);
            }
            continue;
        }
        fprintf(out, "  %s/%s\n", g_Hidden.path, relative);
        count++;
    }
    closedir(dir);
    return count;
}

// After the test: reports what landed in the hidden home, then clears the test's running mark.
static void checkHiddenHome(void)
{
    if (g_Hidden.reports[0] == '\0') {
        return;
    }
    char running[PATH_MAX + 32];
    char landed[PATH_MAX + 32];
    snprintf(running, sizeof running, "%s/%ld.running", g_Hidden.reports, (long)g_Hidden.test);
    snprintf(landed, sizeof landed, "%s/%ld.landed", g_Hidden.reports, (long)g_Hidden.test);
    char* listing = NULL;
    size_t size = 0;
    FILE* out = g_Hidden.fd >= 0 ? open_memstream(&listing, &size) : NULL;
    if (out != NULL && listLanded(dup(g_Hidden.fd), "", out) > 0 && fclose(out) == 0) {
        out = NULL;
        // The running mark names the test's command; the report adds what landed.
        FILE* report = fopen(landed, "w");
        FILE* mark = fopen(running, "r");
        if (report != NULL) {
            char line[4096];
            while (mark != NULL && fgets(line, sizeof line, mark) != NULL) {
                fputs(line, report);
            }
            fputs(listing, report);
            fclose(report);
        }
        if (mark != NULL) {
            fclose(mark);
        }
    }
    if (out != NULL) {
        fclose(out);
    }
    free(listing);
    unlink(running);
}

static int groupExists(pid_t group)
{
    return kill(-group, 0) == 0 || errno == EPERM;
}

// Waits until nothing is left of the test's process group. What still runs a minute after the
// test itself ended (a time-out stops the test, not always all it started) is killed: the test
// is over.
static void waitForGroup(pid_t group)
{
    const int tick = 50 * 1000;
    const int killAt = 60 * 1000 * 1000 / tick;
    const int giveUpAt = killAt + 10 * 1000 * 1000 / tick;
    for (int ticks = 0; group > 0 && groupExists(group) && ticks < giveUpAt; ticks++) {
        if (ticks == killAt) {
            kill(-group, SIGKILL);
        }
        usleep(tick);
    }
}

// Starts the helper that removes root once the process behind pidFd and then the rest of its
// process group (0: none of its own) have ended. It runs detached from the test (its own
// session, parent init), so that neither ctest's kill of the test's process tree nor its wait
// for the test's output includes it.
static int startRemover(const char* root, int pidFd, pid_t group)
{
    const pid_t first = fork();
    if (first < 0) {
        return -1;
    }
    if (first == 0) {
        if (fork() != 0) {
            _exit(0);
        }
        setsid();
        const int null = open("/dev/null", O_RDWR);
        for (int fd = 0; fd <= 2; fd++) {
            dup2(null, fd);
        }
        for (int fd = 3; fd < 1024; fd++) {
            if (fd != pidFd && fd != g_Hidden.fd) {
                close(fd);
            }
        }
        struct pollfd wait = { .fd = pidFd, .events = POLLIN };
        while (poll(&wait, 1, -1) < 0 && errno == EINTR) {
        }
        waitForGroup(group);
        checkHiddenHome();
        removeTree(root);
        _exit(0);
    }
    int status = 0;
    while (waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

// Drops the PATH entries inside the hidden home: the test runs the system's programs.
static void dropHiddenPath(void)
{
    const char* path = getenv("PATH");
    if (g_Hidden.path[0] == '\0' || path == NULL) {
        return;
    }
    char* copy = strdup(path);
    char* kept = calloc(1, strlen(path) + 1);
    if (copy == NULL || kept == NULL) {
        free(copy);
        free(kept);
        return;
    }
    for (char* item = strtok(copy, ":"); item != NULL; item = strtok(NULL, ":")) {
        char resolved[PATH_MAX];
        const char* compared = realpath(item, resolved) != NULL ? resolved : item;
        if (strcmp(compared, g_Hidden.path) != 0 && !isInside(compared, g_Hidden.path)) {
            strcat(strcat(kept, kept[0] != '\0' ? ":" : ""), item);
        }
    }
    setenv("PATH", kept, 1);
    free(copy);
    free(kept);
}

// Adds the resolved path to keep; ignores one that does not exist.
static void addKept(char keep[][PATH_MAX], int* count, const char* path)
{
    if (path != NULL && path[0] == '/' && *count < 64 && realpath(path, keep[*count]) != NULL) {
        (*count)++;
    }
}

// Marks the test as running for the check, with its command; 0 when there is nothing to mark.
static int markRunning(int argc, char** argv)
{
    const char* reports = getenv("CORVANTIS_TESTHOME_REPORTS");
    if (reports == NULL || reports[0] != '/') {
        return 0;
    }
    snprintf(g_Hidden.reports, sizeof g_Hidden.reports, "%s", reports);
    g_Hidden.test = getpid();
    char running[PATH_MAX + 32];
    snprintf(running, sizeof running, "%s/%ld.running", reports, (long)g_Hidden.test);
    FILE* mark = fopen(running, "w");
    if (mark == NULL) {
        return -1;
    }
    fputs("Written into the user's real home by:", mark);
    for (int i = 1; i < argc; i++) {
        fprintf(mark, " %s", argv[i]);
    }
    fputs("\n", mark);
    return fclose(mark);
}

int main(int argc, char** argv)
{
    const int network = argc > 1 && strcmp(argv[1], "--private-network") == 0;
    argc -= network;
    argv += network;
    if (argc < 2) {
        fprintf(stderr, "usage: corvantis-testhome [--private-network] COMMAND [ARG...]\n");
        return 2;
    }

    const char* tmp = getenv("TMPDIR");
    char root[4096];
    snprintf(root, sizeof root, "%s/corvantis-home.XXXXXX", tmp != NULL && tmp[0] == '/' ? tmp : "/tmp");
    if (mkdtemp(root) == NULL) {
        fprintf(stderr, "%scannot make a folder in %s: %s\n", k_Prefix, root, strerror(errno));
        return 1;
    }

    static char keep[64][PATH_MAX];
    int keepCount = 0;
    char cwd[PATH_MAX];
    addKept(keep, &keepCount, getcwd(cwd, sizeof cwd));
    addKept(keep, &keepCount, root);
    const char* kept = getenv("CORVANTIS_TESTHOME_KEEP");
    char list[8192];
    snprintf(list, sizeof list, "%s", kept != NULL ? kept : "");
    for (char* item = strtok(list, ":"); item != NULL; item = strtok(NULL, ":")) {
        addKept(keep, &keepCount, item);
    }
    const struct passwd* user = getpwuid(getuid());
    const int marked = markRunning(argc, argv) == 0;
    if (!marked || enterNamespaces(network) != 0) {
        // From unshare, ENOSPC is a limit on namespaces (a count in /proc/sys/user/, or user
        // namespaces nested too deep), not a full disk.
        if (marked && errno == ENOSPC) {
            fprintf(stderr,
                    "%scannot make private mounts%s for the test: the limit on namespaces is reached (see "
                    "/proc/sys/user/max_user_namespaces, max_mnt_namespaces and max_net_namespaces)\n",
                    k_Prefix, network ? " and a private network" : "");
        }
        else {
            fprintf(stderr,
                    "%scannot make private mounts%s for the test (%s): the tests need root or the right to make "
                    "user namespaces\n",
                    k_Prefix, network ? " and a private network" : "", strerror(errno));
        }
        checkHiddenHome();
        removeTree(root);
        return 1;
    }
    if (hideHome(user != NULL ? user->pw_dir : NULL, keep, keepCount) != 0) {
        fprintf(stderr, "%scannot hide the real home from the test: %s\n", k_Prefix, strerror(errno));
        checkHiddenHome();
        removeTree(root);
        return 1;
    }

    // The test heads a process group of its own, so that the check can wait for all it started
    // that stays in it. Out of ctest's group, an interrupted ctest no longer reaches the test:
    // it ends with its parent instead.
    const pid_t parent = getppid();
    pid_t group = getpid();
    if (getpgrp() != group && setpgid(0, 0) != 0) {
        group = 0;
    }
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) {
        fprintf(stderr, "%sthe test's parent ended before it started\n", k_Prefix);
        checkHiddenHome();
        removeTree(root);
        return 1;
    }

    const int pidFd = (int)syscall(SYS_pidfd_open, getpid(), 0);
    if (pidFd < 0 || startRemover(root, pidFd, group) != 0) {
        fprintf(stderr, "%scannot start the clean-up of %s: %s\n", k_Prefix, root, strerror(errno));
        checkHiddenHome();
        removeTree(root);
        return 1;
    }
    close(pidFd);
    if (g_Hidden.fd >= 0) {
        close(g_Hidden.fd);
    }

    for (size_t i = 0; i < sizeof k_Folders / sizeof k_Folders[0]; i++) {
        char path[4200];
        snprintf(path, sizeof path, "%s/%s", root, k_Folders[i].path);
        // Parents first: each path names its parents' folders before it.
        for (char* slash = strchr(path + strlen(root) + 1, '/'); slash != NULL; slash = strchr(slash + 1, '/')) {
            *slash = '\0';
            mkdir(path, 0700);
            *slash = '/';
        }
        if ((mkdir(path, 0700) != 0 && errno != EEXIST) || setenv(k_Folders[i].variable, path, 1) != 0) {
            fprintf(stderr, "%scannot make %s: %s\n", k_Prefix, path, strerror(errno));
            return 1;
        }
    }
    for (size_t i = 0; i < sizeof k_Dropped / sizeof k_Dropped[0]; i++) {
        unsetenv(k_Dropped[i]);
    }
    dropHiddenPath();
    unsetenv("CORVANTIS_TESTHOME_KEEP");
    unsetenv("CORVANTIS_TESTHOME_REPORTS");
    char address[4200];
    snprintf(address, sizeof address, "unix:path=%s/runtime/bus", root);
    setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
    snprintf(address, sizeof address, "unix:%s/runtime/pulse/native", root);
    setenv("PULSE_SERVER", address, 1);
    execvp(argv[1], argv + 1);
    fprintf(stderr, "%scannot run %s: %s\n", k_Prefix, argv[1], strerror(errno));
    return 127;
}
