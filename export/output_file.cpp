/*
 * Collects output in a buffer and sends it to standard output, or to a temporary file that
 * replaces the target by a rename. The order is Open, Write, Finish, PutInPlace; a call out of
 * turn fails with EBADF unless an earlier failure is already recorded, which is then kept. A new
 * failure first goes through Cancel, which drops the temporary file, and then records its cause
 * for Reason.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_name_bytes.h"
#include "linked_file.h"
#include "standard_streams.h"
#include "temporary_files.h"

namespace velox {

namespace {

// Enough to make a GIF's many small writes few system calls.
constexpr std::size_t kBufferSize = 1 << 16;

// write may take only part of the data or be interrupted by a signal: if it takes 60 of 100 bytes,
// the next round offers the other 40.
bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

OutputFile::~OutputFile() {
    Cancel();
}

void OutputFile::SetName(const QString& name) {
    Cancel();
    name_ = name;
}

// The error comes by value because close and unlink in Cancel may change errno. At most one of
// errno_ and reason_ is set at a time; Fail keeps the same rule.
bool OutputFile::FailWithErrno(int error) {
    // A pipe's reader that stopped reading (| head) is no fault of the file system.
    if (toStandardOutput_ && error == EPIPE) {
        Fail(tr("the program reading standard output has closed it"));
        return false;
    }
    Cancel();
    errno_ = error;
    reason_.clear();
    return false;
}

void OutputFile::Fail(const QString& reason) {
    Cancel();
    errno_ = 0;
    reason_ = reason;
}

void OutputFile::FailToEncode() {
    Fail(tr("the picture could not be encoded"));
}

QString OutputFile::Reason() const {
    if (errno_ != 0) return QString::fromLocal8Bit(std::strerror(errno_));
    return reason_;
}

QString OutputFile::CommandLineMessage() const {
    return tr("velox: cannot write '%1': %2").arg(name_, Reason());
}

QString OutputFile::WindowMessage() const {
    return tr("Cannot write '%1': %2").arg(name_, Reason());
}

bool OutputFile::Open() {
    Cancel();
    errno_ = 0;
    reason_.clear();
    buffer_.reserve(kBufferSize);
    toStandardOutput_ = name_ == QLatin1String(kStandardOutput);
    if (toStandardOutput_) {
        if (StandardOutputClosed()) {
            Fail(tr("standard output is closed"));
            return false;
        }
        fd_ = STDOUT_FILENO;
        return true;
    }
    const QByteArray name = EncodeFileName(name_);
    if (name.isEmpty()) return FailWithErrno(ENOENT);

    // A link stays; the file it names is written, whether it exists yet or not.
    bool standardOutput = false;
    target_ = LinkedFile(name, &standardOutput);
    if (target_.isEmpty()) return FailWithErrno(errno);
    if (standardOutput && StandardOutputClosed()) {
        Fail(tr("standard output is closed"));
        return false;
    }
    // Pipes, terminals and devices are refused as they are, also under a name such as
    // /dev/stdout, whose links (through /proc) lead to no name a file could be written beside.
    struct stat named {};
    if (::stat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode)) {
        Fail(standardOutput ? tr("standard output is not a regular file here (name - writes to it)")
                            : tr("not a regular file (name - writes to standard output)"));
        return false;
    }
    struct stat existing {};
    const bool exists = ::lstat(target_.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) return FailWithErrno(errno);
    if (exists && !S_ISREG(existing.st_mode)) {
        Fail(tr("not a regular file (name - writes to standard output)"));
        return false;
    }
    // The rename needs write permission on the folder only, so without this check a
    // write-protected file would be replaced all the same.
    if (exists && ::access(target_.constData(), W_OK) != 0) return FailWithErrno(errno);

    // A name of our own beside the target, so that the rename stays on one file system; the
    // process's umask applies to a new file, an existing file's permissions carry over.
    static std::atomic<unsigned> serial{0};
    // For out/a.gif and process 4242 the first name is out/.a.gif.velox-4242-0. The serial number
    // is shared by all outputs of the process, so two open at once get different names.
    const QByteArray stem =
        FolderOf(target_) + "/." + BaseOf(target_) + ".velox-" + QByteArray::number(::getpid());
    for (int attempt = 0; fd_ < 0; ++attempt) {
        temporary_ = stem + '-' + QByteArray::number(serial++);
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes a taken name fail with EEXIST, and the next number is tried; another error
        // ends the search at once. temporary_ is cleared before failing, or Cancel would unlink a
        // file this object did not create.
        if (fd_ < 0 && (errno != EEXIST || attempt > 100)) {
            const int error = errno;
            temporary_.clear();
            return FailWithErrno(error);
        }
    }
    remembered_ = RememberTemporaryFile(temporary_);
    if (exists && ::fchmod(fd_, existing.st_mode & 07777) != 0) return FailWithErrno(errno);
    return true;
}

bool OutputFile::Flush() {
    int error = 0;
    if (!buffer_.empty() && !WriteAll(fd_, buffer_.data(), buffer_.size(), error))
        return FailWithErrno(error);
    buffer_.clear();
    return true;
}

bool OutputFile::Write(const void* data, std::size_t size) {
    if (fd_ < 0) {
        if (!Failed()) FailWithErrno(EBADF);
        return false;
    }
    const auto* bytes = static_cast<const char*>(data);
    // With 65,000 bytes waiting, 1,000 more would pass 65,536, so the buffer is emptied first and
    // the 1,000 start it afresh. A block larger than the buffer goes straight out, after the
    // waiting bytes to keep the order.
    if (buffer_.size() + size > kBufferSize) {
        if (!Flush()) return false;
        if (size > kBufferSize) {
            int error = 0;
            return WriteAll(fd_, bytes, size, error) || FailWithErrno(error);
        }
    }
    buffer_.insert(buffer_.end(), bytes, bytes + size);
    return true;
}

bool OutputFile::Finish() {
    if (fd_ < 0) {
        if (!Failed()) FailWithErrno(EBADF);
        return false;
    }
    if (!Flush()) return false;
    if (!toStandardOutput_) {
        // A full disk or a lost network share shows only here, not in the writes before.
        if (::fsync(fd_) != 0) return FailWithErrno(errno);
        const int fd = fd_;
        // Given up before close, because Linux releases the number even when close reports an
        // error; Cancel must not close it a second time.
        fd_ = -1;
        if (::close(fd) != 0) return FailWithErrno(errno);
    }
    fd_ = -1;
    finished_ = true;
    return true;
}

bool OutputFile::PutInPlace() {
    if (!finished_) {
        if (!Failed()) FailWithErrno(EBADF);
        return false;
    }
    finished_ = false;
    if (toStandardOutput_) return true;
    struct stat now {};
    if (::lstat(target_.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        Fail(tr("not a regular file (name - writes to standard output)"));
        return false;
    }
    if (::rename(temporary_.constData(), target_.constData()) != 0) return FailWithErrno(errno);
    // Forgotten only after the rename: until then a signal still has to remove the file, and
    // afterwards its temporary name is gone.
    ForgetTemporaryFile(remembered_);
    remembered_ = -1;
    temporary_.clear();
    return true;
}

bool OutputFile::Commit() {
    return Finish() && PutInPlace();
}

void OutputFile::Cancel() {
    buffer_.clear();
    finished_ = false;
    // Standard output belongs to the process and stays open; bytes already sent cannot be taken
    // back.
    if (toStandardOutput_) {
        fd_ = -1;
        return;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // Also removes a finished file that was not put in place, whose descriptor is already closed.
    // The unlink comes before the forgetting, so that a signal in between still finds the name
    // listed.
    if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
    ForgetTemporaryFile(remembered_);
    remembered_ = -1;
    temporary_.clear();
}

bool WriteWholeFile(OutputFile& file, const QByteArray& bytes, bool commit) {
    // A file already open is used as it is, since Open would drop what it holds.
    return (file.IsOpen() || file.Open()) &&
           file.Write(bytes.constData(), static_cast<std::size_t>(bytes.size())) &&
           (!commit || file.Commit());
}

void PrintLine(std::FILE* stream, const QString& line) {
    const QByteArray bytes = EncodeFileName(line) + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

}  // namespace velox
