/* A FUSE passthrough file system for the download storage tests: it mirrors a backing folder
 * and can behave like the awkward file systems that downloads meet.
 *
 *   corvantis-fusefixture <backing> <mountpoint> [switches]
 *     --no-rename-flags   rename with RENAME_NOREPLACE or RENAME_EXCHANGE fails with EINVAL
 *     --no-links          link fails with EPERM
 *     --mkdir-no-eexist   mkdir of an existing folder succeeds (lookups made for a mkdir
 *                         report folders as missing, so the kernel lets the mkdir through)
 *     --nofollow-eloop    opening a file with O_NOFOLLOW fails with ELOOP, as the document
 *                         portal of Debian 12 (xdg-desktop-portal 1.16) does
 *     --name-max N        statfs reports N as the longest name
 *     --ino-offset N      inode numbers are shifted by N (a document portal after a restart)
 *
 * It runs in the foreground, single-threaded, until the mount point is unmounted. Inode
 * numbers are the backing ones (plus the offset), so hard links keep one identity. */
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE

#include <fuse.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

/* Set up by main before the mount exists, then read by the handlers. Static storage starts at
   zero, so without switches the fixture is a plain passthrough. madePath is the one field that
   changes while requests are served, and it needs no lock because the file system runs on one
   thread. */
static struct {
    int backing;
    int noRenameFlags;
    int noLinks;
    int lenientMkdir;
    int nofollowEloop;
    char madePath[PATH_MAX]; /* the folder a lenient mkdir just reported, until its lookup */
    unsigned long nameMax;
    unsigned long long inoOffset;
} s_fixture;

/* A FUSE path as a name relative to the backing folder. */
static const char *relative(const char *path)
{
    /* The mount root "/" becomes "." and "/a/b" becomes "a/b". The leading slash has to go,
       because the *at calls ignore their folder descriptor for an absolute path and would reach
       the host's own tree. */
    return path[1] ? path + 1 : ".";
}

/* Turns a system call's return value into the negative errno that FUSE expects: -1 with ENOENT (2)
   becomes -2. It reads errno, so nothing that can change errno may run between the call and this. */
static int result(int value)
{
    return value < 0 ? -errno : value;
}

static void *fixtureInit(struct fuse_conn_info *conn, struct fuse_config *cfg)
{
    (void)conn;
    /* Without this libfuse makes up inode numbers of its own, and neither the backing identity nor
       the offset would reach the caller. */
    cfg->use_ino = 1;
    /* Nothing may stay cached in the kernel: the answer for a folder depends on who asks, and each
       lookup must come here to be judged. */
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    return NULL;
}

/* Whether the process that asked is inside mkdir or mkdirat right now. */
static int callerInMkdir(void)
{
    char name[64];
    /* The asking process is blocked in its system call until this request is answered, so the
       first field of this /proc file is that call's number. If the file can't be opened or doesn't
       start with a number, the answer stays -1, which counts as "not in mkdir". */
    snprintf(name, sizeof(name), "/proc/%d/syscall", (int)fuse_get_context()->pid);
    FILE *file = fopen(name, "re");
    long number = -1;
    if (file) {
        if (fscanf(file, "%ld", &number) != 1) {
            number = -1;
        }
        fclose(file);
    }
    return number == SYS_mkdirat || number == SYS_mkdir;
}

/* With a lenient mkdir of an existing "/a", the kernel's lookup is told ENOENT, so it sends the
   mkdir instead of failing with EEXIST itself. fixtureMkdir then reports success and notes "/a" in
   madePath, and the lookup that libfuse makes to answer the mkdir gets the real attributes. Only
   folders are hidden, so mkdir over a file still fails. */
static int fixtureGetattr(const char *path, struct stat *st, struct fuse_file_info *fi)
{
    if (s_fixture.lenientMkdir && !fi) {
        /* The caller is still inside mkdir at this point, so without this test the folder just
           reported as made would be hidden again and the mkdir would fail. The note is good for
           one lookup. */
        if (strcmp(path, s_fixture.madePath) == 0) {
            s_fixture.madePath[0] = '\0';
        } else if (callerInMkdir() && fstatat(s_fixture.backing, relative(path), st, AT_SYMLINK_NOFOLLOW) == 0 &&
                   S_ISDIR(st->st_mode)) {
            return -ENOENT;
        }
    }
    /* An open handle is asked directly, which still works after its name has been removed or
       renamed. */
    int rc = fi ? fstat((int)fi->fh, st) : fstatat(s_fixture.backing, relative(path), st, AT_SYMLINK_NOFOLLOW);
    if (rc == 0) {
        /* fixtureReaddir adds the same offset; the two must agree, or a listing and a stat would
           name different inodes. */
        st->st_ino += s_fixture.inoOffset;
    }
    return result(rc);
}

static int fixtureReadlink(const char *path, char *buffer, size_t size)
{
    /* readlinkat doesn't terminate the text, so one byte is held back for the zero. A longer
       target is cut to fit, and success is 0 here, not the length. */
    ssize_t n = readlinkat(s_fixture.backing, relative(path), buffer, size - 1);
    if (n < 0) {
        return -errno;
    }
    buffer[n] = '\0';
    return 0;
}

static int fixtureMknod(const char *path, mode_t mode, dev_t device)
{
    return result(mknodat(s_fixture.backing, relative(path), mode, device));
}

static int fixtureMkdir(const char *path, mode_t mode)
{
    int rc = mkdirat(s_fixture.backing, relative(path), mode);
    if (rc != 0 && errno == EEXIST && s_fixture.lenientMkdir) {
        rc = 0;
    }
    /* A folder that really is new is noted too, since its lookup also comes while the caller is in
       mkdir. */
    if (rc == 0 && s_fixture.lenientMkdir) {
        snprintf(s_fixture.madePath, sizeof(s_fixture.madePath), "%s", path);
    }
    return result(rc);
}

static int fixtureUnlink(const char *path)
{
    return result(unlinkat(s_fixture.backing, relative(path), 0));
}

static int fixtureRmdir(const char *path)
{
    return result(unlinkat(s_fixture.backing, relative(path), AT_REMOVEDIR));
}

static int fixtureSymlink(const char *target, const char *path)
{
    /* The target is stored as given, without relative(): it is the link's text, not a name in the
       backing folder, and may be absolute or dangling. */
    return result(symlinkat(target, s_fixture.backing, relative(path)));
}

static int fixtureRename(const char *from, const char *to, unsigned int flags)
{
    /* Only renames with flags are refused, so a caller's fallback to a plain rename can still
       succeed. */
    if (flags != 0 && s_fixture.noRenameFlags) {
        return -EINVAL;
    }
    /* The flags go on to the backing file system, which makes the atomic check itself: with
       RENAME_NOREPLACE an existing target gives EEXIST. */
    return result((int)syscall(SYS_renameat2, s_fixture.backing, relative(from), s_fixture.backing,
                               relative(to), flags));
}

static int fixtureLink(const char *from, const char *to)
{
    if (s_fixture.noLinks) {
        return -EPERM;
    }
    return result(linkat(s_fixture.backing, relative(from), s_fixture.backing, relative(to), 0));
}

static int fixtureChmod(const char *path, mode_t mode, struct fuse_file_info *fi)
{
    return result(fi ? fchmod((int)fi->fh, mode) : fchmodat(s_fixture.backing, relative(path), mode, 0));
}

static int fixtureChown(const char *path, uid_t uid, gid_t gid, struct fuse_file_info *fi)
{
    return result(fi ? fchown((int)fi->fh, uid, gid)
                     : fchownat(s_fixture.backing, relative(path), uid, gid, AT_SYMLINK_NOFOLLOW));
}

static int fixtureTruncate(const char *path, off_t size, struct fuse_file_info *fi)
{
    if (fi) {
        return result(ftruncate((int)fi->fh, size));
    }
    /* There is no truncate relative to a folder descriptor, so a request without a handle opens
       the file for the moment. */
    int fd = openat(s_fixture.backing, relative(path), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    /* Taken before close, which could overwrite errno. */
    int rc = result(ftruncate(fd, size));
    close(fd);
    return rc;
}

static int fixtureUtimens(const char *path, const struct timespec times[2], struct fuse_file_info *fi)
{
    return result(fi ? futimens((int)fi->fh, times)
                     : utimensat(s_fixture.backing, relative(path), times, AT_SYMLINK_NOFOLLOW));
}

static int fixtureOpen(const char *path, struct fuse_file_info *fi)
{
    /* This applies to opening existing files only; fixtureCreate has no such check, so a new file
       can still be made with O_NOFOLLOW. */
    if (s_fixture.nofollowEloop && (fi->flags & O_NOFOLLOW)) {
        return -ELOOP;
    }
    int fd = openat(s_fixture.backing, relative(path), fi->flags | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    /* The descriptor travels in fi->fh to the handlers that work on the open file, and belongs to
       the handle until fixtureRelease closes it. */
    fi->fh = (uint64_t)fd;
    return 0;
}

static int fixtureCreate(const char *path, mode_t mode, struct fuse_file_info *fi)
{
    int fd = openat(s_fixture.backing, relative(path), fi->flags | O_CREAT | O_CLOEXEC, mode);
    if (fd < 0) {
        return -errno;
    }
    fi->fh = (uint64_t)fd;
    return 0;
}

static int fixtureRead(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *fi)
{
    (void)path;
    /* The offset comes with each request, so the descriptor's own position plays no part. A short
       count is passed on as it is, and 0 means end of file. */
    ssize_t n = pread((int)fi->fh, buffer, size, offset);
    return n < 0 ? -errno : (int)n;
}

static int fixtureWrite(const char *path, const char *buffer, size_t size, off_t offset,
                        struct fuse_file_info *fi)
{
    (void)path;
    ssize_t n = pwrite((int)fi->fh, buffer, size, offset);
    return n < 0 ? -errno : (int)n;
}

static int fixtureStatfs(const char *path, struct statvfs *st)
{
    (void)path;
    int rc = fstatvfs(s_fixture.backing, st);
    /* Only the reported limit changes: names longer than N are still accepted. With N at 0 the
       backing value stays. */
    if (rc == 0 && s_fixture.nameMax) {
        st->f_namemax = s_fixture.nameMax;
    }
    return result(rc);
}

static int fixtureRelease(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int fixtureFsync(const char *path, int dataOnly, struct fuse_file_info *fi)
{
    (void)path;
    return result(dataOnly ? fdatasync((int)fi->fh) : fsync((int)fi->fh));
}

static int fixtureOpendir(const char *path, struct fuse_file_info *fi)
{
    int fd = openat(s_fixture.backing, relative(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return -errno;
    }
    fi->fh = (uint64_t)fd;
    return 0;
}

static int fixtureReaddir(const char *path, void *buffer, fuse_fill_dir_t filler, off_t offset,
                          struct fuse_file_info *fi, enum fuse_readdir_flags flags)
{
    (void)path;
    (void)offset;
    (void)flags;
    /* closedir closes the descriptor it was given, so the listing works on a duplicate and fi->fh
       stays usable for another listing, fixtureFsyncdir and fixtureReleasedir. */
    int fd = dup((int)fi->fh);
    DIR *listing = fd >= 0 ? fdopendir(fd) : NULL;
    if (!listing) {
        if (fd >= 0) {
            close(fd);
        }
        return -errno;
    }
    /* A duplicate shares its position with the original, so a second listing through the same
       handle would otherwise start at the end and come out empty. */
    rewinddir(listing);
    for (struct dirent *entry; (entry = readdir(listing)) != NULL;) {
        struct stat st;
        memset(&st, 0, sizeof(st));
        st.st_ino = entry->d_ino + s_fixture.inoOffset;
        /* The entry supplies just the file type, so the permission bits stay zero; full attributes
           come from fixtureGetattr. */
        st.st_mode = (mode_t)DTTOIF(entry->d_type);
        /* Passing offset 0 tells libfuse to collect the whole folder in one call, which is why the
           offset parameter can be ignored. A nonzero return means the entry could not be added. */
        if (filler(buffer, entry->d_name, &st, 0, 0)) {
            break;
        }
    }
    closedir(listing);
    return 0;
}

static int fixtureReleasedir(const char *path, struct fuse_file_info *fi)
{
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int fixtureFsyncdir(const char *path, int dataOnly, struct fuse_file_info *fi)
{
    (void)path;
    (void)dataOnly;
    /* A full fsync covers the data-only request as well. */
    return result(fsync((int)fi->fh));
}

static const struct fuse_operations s_operations = {
    .init = fixtureInit,
    .getattr = fixtureGetattr,
    .readlink = fixtureReadlink,
    .mknod = fixtureMknod,
    .mkdir = fixtureMkdir,
    .unlink = fixtureUnlink,
    .rmdir = fixtureRmdir,
    .symlink = fixtureSymlink,
    .rename = fixtureRename,
    .link = fixtureLink,
    .chmod = fixtureChmod,
    .chown = fixtureChown,
    .truncate = fixtureTruncate,
    .utimens = fixtureUtimens,
    .open = fixtureOpen,
    .create = fixtureCreate,
    .read = fixtureRead,
    .write = fixtureWrite,
    .statfs = fixtureStatfs,
    .release = fixtureRelease,
    .fsync = fixtureFsync,
    .opendir = fixtureOpendir,
    .readdir = fixtureReaddir,
    .releasedir = fixtureReleasedir,
    .fsyncdir = fixtureFsyncdir,
};

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s <backing> <mountpoint> [switches]\n", argv[0]);
        return 2;
    }
    /* Opened before the mount is made, so the descriptor stays on the real folder even if the
       mount point covers it. */
    s_fixture.backing = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (s_fixture.backing < 0) {
        perror(argv[1]);
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "--no-rename-flags") == 0) {
            s_fixture.noRenameFlags = 1;
        } else if (strcmp(argv[i], "--no-links") == 0) {
            s_fixture.noLinks = 1;
        } else if (strcmp(argv[i], "--mkdir-no-eexist") == 0) {
            s_fixture.lenientMkdir = 1;
        } else if (strcmp(argv[i], "--nofollow-eloop") == 0) {
            /* A switch that takes a value consumes the next argument too: "--name-max 100" sets
               100 and moves i past it. As the last argument, with no value, it ends up in the
               unknown branch. */
            s_fixture.nofollowEloop = 1;
        } else if (strcmp(argv[i], "--name-max") == 0 && i + 1 < argc) {
            s_fixture.nameMax = strtoul(argv[++i], NULL, 10);
        } else if (strcmp(argv[i], "--ino-offset") == 0 && i + 1 < argc) {
            s_fixture.inoOffset = strtoull(argv[++i], NULL, 10);
        } else {
            fprintf(stderr, "unknown switch %s\n", argv[i]);
            return 2;
        }
    }
    /* -f keeps the process in the foreground, so whoever started it can wait for it, and -s keeps
       it to one thread, on which s_fixture relies. The count of 6 below leaves out the closing
       NULL. */
    char *fuseArgs[] = {argv[0], argv[2], "-f", "-s", "-o", "fsname=corvantis-fixture,subtype=fixture", NULL};
    return fuse_main(6, fuseArgs, &s_operations, NULL);
}
