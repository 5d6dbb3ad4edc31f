#pragma once

#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "platform/sys/error.h"

// Saves a file so that a failed save leaves the old one as it was. The bytes go to a new file
// beside it, created exclusively under an unpredictable name (a link planted there is never
// followed), and only when every write, the sync and the close succeeded is that file renamed
// over the old one. A link is written through: it stays, and the file it names is replaced. The
// old file's permissions are kept; a read-only file is refused. A target that is no regular file
// (a terminal, /dev/null, a pipe) is written directly. Whatever fails, nothing is left behind.
class SafeSave {
public:
    explicit SafeSave(const std::filesystem::path& target);
    ~SafeSave();
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Appends bytes; false once the save has failed (nothing more is written then).
    bool write(std::string_view bytes);
    // The same as a stream, for writers that take one.
    std::ostream& stream() { return stream_; }
    // Puts the file in place, or says why not, e.g. "writing failed: No space left on device";
    // the caller names the file.
    Error commit();
    // Why the save has failed so far; empty while it has not.
    const std::string& problem() const { return problem_; }

private:
    class StreamBuffer : public std::streambuf {
    public:
        explicit StreamBuffer(SafeSave& save) : save_(save) {}

    protected:
        std::streamsize xsputn(const char* data, std::streamsize size) override;
        int_type overflow(int_type c) override;

    private:
        SafeSave& save_;
    };

    void open(const std::filesystem::path& target);
    void openTemporary(mode_t mode);
    void openDirectly(const std::filesystem::path& device);
    bool flush();
    void fail(const std::string& what, int error);
    void discard();

    std::filesystem::path final_;      // the file the save replaces, links resolved
    std::filesystem::path temporary_;  // empty when writing directly
    int fd_ = -1;
    std::string buffer_;
    std::string problem_;
    StreamBuffer streamBuffer_{*this};
    std::ostream stream_{&streamBuffer_};
};
