// corvantis-testhome COMMAND [ARG...]: runs one test with a home of its own. It makes a fresh
// folder under $TMPDIR (or /tmp) with home/ and runtime/ (mode 0700), points HOME and the XDG
// base folders at them, and execs COMMAND in its own place, so that ctest sees the test's own
// exit status, signal and time-out. A detached helper waits for that process to end (also when
// ctest kills it) and removes the folder.

#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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

// Removes everything below the open directory dirFd, then closes it. Folders a test made
// unreadable are opened up first.
static void removeContents(int dirFd)
{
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
            if (fd != pidFd) {
                close(fd);
            }
        }
        struct pollfd wait = { .fd = pidFd, .events = POLLIN };
        while (poll(&wait, 1, -1) < 0 && errno == EINTR) {
        }
        removeTree(root);
        _exit(0);
    }
    int status = 0;
    while (waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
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

    const int pidFd = (int)syscall(SYS_pidfd_open, getpid(), 0);
    if (pidFd < 0 || startRemover(root, pidFd) != 0) {
        fprintf(stderr, "%scannot start the clean-up of %s: %s\n", k_Prefix, root, strerror(errno));
        removeTree(root);
        return 1;
    }
    close(pidFd);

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
    execvp(argv[1], argv + 1);
    fprintf(stderr, "%scannot run %s: %s\n", k_Prefix, argv[1], strerror(errno));
    return 127;
}
