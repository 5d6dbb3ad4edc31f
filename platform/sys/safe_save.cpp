/*
 * Collects bytes in memory, writes them out in large pieces and puts the finished file in place on
 * commit. The constructor decides how: a regular or new target gets a temporary file, anything
 * else but a folder is opened itself, and an empty temporary_ marks that second case from then on.
 * The first failure is kept in problem_, which stops later writes and the rename, so callers may
 * check just commit. Without a commit, the destructor removes the temporary file and the target
 * stays as it was.
 */
#include "platform/sys/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

// What the user's umask leaves of rw-rw-rw-, as a new file gets.
mode_t NewFileMode()
{
    // The umask can be read only by setting it, so it is put back at once. A umask of 022 leaves
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

SafeSave::SafeSave(const fs::path& target)
{
    buffer_.reserve(kBufferSize);
    open(target);
}

SafeSave::~SafeSave()
{
    discard();
}

void SafeSave::open(const fs::path& target)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno != ENOENT)
            return fail("", errno);
        // A new file. A link that leads nowhere is replaced, never followed.
        final_ = target;
        return openTemporary(NewFileMode());
    }
    if (S_ISDIR(old.st_mode))
        return fail("", EISDIR);
    // Renaming over a device or pipe would put a plain file in its place.
    if (!S_ISREG(old.st_mode))
        return openDirectly(target);
    // Checked by its permissions too, which the system does not check for the administrator.
    if ((old.st_mode & 0222) == 0) {
        problem_ = "the file is read-only";
        return;
    }
    if (::access(target.c_str(), W_OK) != 0)
        return fail("", errno);
    std::error_code error;
    // Resolves links, because a rename onto a link would replace the link itself.
    final_ = fs::canonical(target, error);
    if (error)
        return fail("", error.value());
    openTemporary(old.st_mode & 0777);
}

void SafeSave::openTemporary(mode_t mode)
{
    // The same folder as the target, as rename cannot move a file to another file system. A bare
    // file name has no parent and means the current folder.
    const fs::path folder = final_.has_parent_path() ? final_.parent_path() : fs::path(".");
    std::string name = (folder / (final_.filename().string() + ".saving-XXXXXX")).string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        // Saved first, since building the message may change errno.
        const int error = errno;
        return fail("cannot create a file in \"" + folder.string() + "\"", error);
    }
    temporary_ = name;
    // A file system without permissions (FAT) cannot keep them; the content matters more.
    (void)::fchmod(fd_, mode);
}

void SafeSave::openDirectly(const fs::path& device)
{
    fd_ = ::open(device.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0)
        fail("cannot open it for writing", errno);
}

// True means accepted, not yet on disk: bytes wait here until 64 KiB have gathered or commit
// flushes them.
bool SafeSave::write(std::string_view bytes)
{
    if (!problem_.empty())
        return false;
    buffer_.append(bytes);
    return buffer_.size() < kBufferSize || flush();
}

bool SafeSave::flush()
{
    std::string_view rest = buffer_;
    while (!rest.empty()) {
        // May take just part of the bytes, so the loop goes on with the rest; an interrupted call
        // is repeated.
        const ssize_t written = ::write(fd_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail("writing failed", written < 0 ? errno : EIO);
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    buffer_.clear();
    return true;
}

// The order matters: flush, sync, close, and then rename, so that the old file is replaced only
// once the new content has been written out without an error.
Error SafeSave::commit()
{
    // The sync makes a full disk or a lost network share show here rather than after the rename.
    if (problem_.empty() && flush() && !temporary_.empty() && ::fsync(fd_) != 0)
        fail("writing failed", errno);
    if (fd_ >= 0) {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0)
            fail("writing failed", errno);
    }
    if (problem_.empty() && !temporary_.empty()) {
        if (::rename(temporary_.c_str(), final_.c_str()) != 0)
            fail("cannot replace the file", errno);
        else
            temporary_.clear();
    }
    discard();
    return problem_.empty() ? Error() : Error(problem_);
}

// Keeps the first failure, since later ones tend to follow from it. An empty `what` leaves the
// system's text alone.
void SafeSave::fail(const std::string& what, int error)
{
    if (!problem_.empty())
        return;
    problem_ = what.empty() ? std::strerror(error) : what + ": " + std::strerror(error);
}

// Can run twice, after commit and again in the destructor, because it resets what it has released.
void SafeSave::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

std::streamsize SafeSave::StreamBuffer::xsputn(const char* data, std::streamsize size)
{
    return save_.write({data, static_cast<std::size_t>(size)}) ? size : 0;
}

// The stream buffer has no space of its own, so single characters arrive here one by one. An
// end-of-file argument carries no character and reports success.
SafeSave::StreamBuffer::int_type SafeSave::StreamBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return save_.write({&byte, 1}) ? c : traits_type::eof();
}
