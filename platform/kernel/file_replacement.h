// Writing a file whole in place of another, so that its name holds the old
// contents or the new ones, never a part of them, and so that nothing planted
// at a name can redirect the write.
//
// The new contents go to a temporary file in the target's own folder: one
// without a name where the file system allows it (O_TMPFILE), else one made
// exclusively under a random name without following a link
// (O_CREAT | O_EXCL | O_NOFOLLOW). It takes the target's name only once it is
// on the disk (fsync, then rename). A file that merely has the name some
// temporary once had is never touched.
//
// A user's document keeps what the user made of it: a link at its name keeps
// pointing where it did (the file it names is replaced), and a file with other
// hard links, or a writable file in a folder where no temporary can be made,
// is rewritten in place. That happens only after a copy of its old contents is
// on the disk in the platform's state folder and room for the new contents is
// taken, so that a full disk leaves the old file whole.
//
// It decides nothing about what is written and reports nothing: callers turn
// the errno values it gives into their own errors.
#pragma once

#include <sys/types.h>

#include <string>

namespace platform::kernel {

class FileReplacement {
public:
    enum class Kind {
        kDocument,  // a user's file: links followed, hard links, owner and mode kept
        kState,     // the platform's own file: whatever lies at the name is replaced
    };

    FileReplacement() = default;
    // Abandons what was not committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Starts replacing host_path. `mode` is a new file's, before the umask.
    // 0, or the errno value of what refused it: EINVAL for a target that is not
    // a regular file (a FIFO, a socket, a device), EISDIR for a folder, EACCES
    // for a file that may not be written.
    int begin(const std::string& host_path, Kind kind, mode_t mode = 0666);
    // Where the new contents are written, from the start: a seekable file
    // open for reading and writing. -1 outside a replacement.
    int fd() const { return fd_; }
    // The new contents are whole: they become the file's. 0, or the errno value
    // of the failure, with the old file as it was.
    int commit();
    // Gives up: the target stays as it was.
    void abandon();

private:
    int probe_document();
    int open_temporary(const std::string& folder, mode_t mode);
    int name_temporary(std::string& name);
    int commit_replacing();
    int commit_in_place();
    void close_all();

    std::string target_;
    std::string folder_;
    std::string named_;  // the temporary's name, when it has one
    int fd_ = -1;        // the new contents
    int old_ = -1;       // the target, when it is rewritten in place
    bool in_place_ = false;
    bool existing_ = false;
    mode_t old_mode_ = 0;
    uid_t old_owner_ = 0;
    gid_t old_group_ = 0;
};

}  // namespace platform::kernel
