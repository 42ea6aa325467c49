#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace velox {

// The one way Velox writes a file. The target named "-" is standard output. Any other target
// must be a regular file, a symbolic link to one, or not exist yet: the bytes go into a new file
// beside it, which Commit flushes, syncs and checks before renaming it into place. Until then,
// and whenever anything fails, the existing file stays exactly as it was and nothing is left
// beside it.
class OutputFile {
    Q_DECLARE_TR_FUNCTIONS(velox::OutputFile)

  public:
    static constexpr const char* kStandardOutput = "-";

    OutputFile() = default;
    explicit OutputFile(const QString& name) : name_(name) {}
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // The target as the user named it (file names keep their bytes: see file_name_bytes.h).
    void SetName(const QString& name);
    const QString& Name() const { return name_; }

    // Checks the target and creates the file beside it.
    bool Open();
    bool Write(const void* data, std::size_t size);
    // Puts everything written in place; after a failure the target is untouched. The same as
    // Finish, then PutInPlace.
    bool Commit();
    // Writes out, syncs and closes what was written, ready for PutInPlace, which only renames:
    // outputs that must all be written or none finish each before any is put in place.
    bool Finish();
    bool PutInPlace();
    // Drops what was written.
    void Cancel();
    bool IsOpen() const { return fd_ >= 0; }

    // Marks the output failed for a reason of its own (an encoder's).
    void Fail(const QString& reason);
    // The same when a picture could not be encoded.
    void FailToEncode();
    bool Failed() const { return errno_ != 0 || !reason_.isEmpty(); }
    // Why the last call failed, in the user's language; empty if it did not.
    QString Reason() const;
    // "velox: cannot write 'NAME': REASON", for standard error.
    QString CommandLineMessage() const;
    // "Cannot write 'NAME': REASON", for a message box.
    QString WindowMessage() const;

  private:
    bool FailWithErrno(int error);
    bool Flush();

    QString name_;
    QByteArray target_;  // the file renamed onto (a symbolic link's file)
    QByteArray temporary_;
    int fd_ = -1;
    int remembered_ = -1;  // the temporary file's place among those a signal removes
    bool toStandardOutput_ = false;
    bool finished_ = false;
    std::vector<char> buffer_;
    int errno_ = 0;
    QString reason_;
};

// Writes bytes to the target as a whole, opening it first unless it is open; true if they are
// in place, or with commit false, written and ready for Commit.
bool WriteWholeFile(OutputFile& file, const QByteArray& bytes, bool commit = true);

// Writes text, a line to show the user, to stream with file names in their own bytes.
void PrintLine(std::FILE* stream, const QString& line);

}  // namespace velox
