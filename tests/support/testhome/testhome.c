// corvantis-testhome COMMAND [ARG...]: runs one test with a home of its own. It makes a fresh
// folder under $TMPDIR (or /tmp) with home/ and runtime/ (mode 0700), points HOME and the XDG
// base folders at them, and execs COMMAND in its own place, so that ctest sees the test's own
// exit status, signal and time-out. A detached helper waits for that process to end (also when
// ctest kills it) and removes the folder.
//
// The test gets none of the user's desktop: no display, and a session bus and sound server
// address in its own runtime folder, where nothing listens unless the test starts its own.
//
// The user's real home (from the password database, and $HOME as ctest passed it) is hidden
// behind an empty tmpfs in a private mount namespace for the test and all it starts; only the
// folders named in $CORVANTIS_TESTHOME_KEEP (colon-separated), the working folder and $TMPDIR
// are mounted back where they lie inside it. When the test has ended, whatever landed on the
// tmpfs is written to $CORVANTIS_TESTHOME_REPORTS/PID.landed; PID.running marks a test whose
// check is not done yet (see cmake/TestHomeReports.cmake).

#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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

static int writeFile(const char* path, const char* text)
{
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const ssize_t n = write(fd, text, strlen(text));
    close(fd);
    return n == (ssize_t)strlen(text) ? 0 : -1;
}

// A mount namespace of this process's own whose mounts stay in it; without the right to make
// one, in a user namespace that maps the user to itself.
static int enterPrivateMounts(void)
{
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return -1;
        }
        char map[64];
        writeFile("/proc/self/setgroups", "deny");
        snprintf(map, sizeof map, "%u %u 1", (unsigned)uid, (unsigned)uid);
        if (writeFile("/proc/self/uid_map", map) != 0) {
            return -1;
        }
        snprintf(map, sizeof map, "%u %u 1", (unsigned)gid, (unsigned)gid);
        if (writeFile("/proc/self/gid_map", map) != 0) {
            return -1;
        }
    }
    return mount(NULL, "/", NULL, MS_REC | MS_PRIVATE, NULL);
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

// Starts the helper that removes root once the process behind pidFd has ended. It runs
// detached from the test (its own session, parent init), so that neither ctest's kill of the
// test's process tree nor its wait for the test's output includes it.
static int startRemover(const char* root, int pidFd)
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
    if (argc < 2) {
        fprintf(stderr, "usage: corvantis-testhome COMMAND [ARG...]\n");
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
    if (markRunning(argc, argv) != 0 || enterPrivateMounts() != 0 ||
        hideHome(user != NULL ? user->pw_dir : NULL, keep, keepCount) != 0) {
        fprintf(stderr, "%scannot hide the real home from the test: %s\n", k_Prefix, strerror(errno));
        checkHiddenHome();
        removeTree(root);
        return 1;
    }

    const int pidFd = (int)syscall(SYS_pidfd_open, getpid(), 0);
    if (pidFd < 0 || startRemover(root, pidFd) != 0) {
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
