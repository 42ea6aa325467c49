/*
 * Checks that an output either replaces its target completely or leaves it untouched and gives the
 * system's reason. The first tests cover file names, kinds of target and standard output. The
 * later ones force write failures, with a tiny full tmpfs or a lowered file size limit, and send
 * the same failure through the command line's run and the window's save functions. Each failure
 * test looks at the message, the old contents and the folder listing, since a leftover temporary
 * file is also a fault.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "diagram_file.h"
#include "figure_run.h"
#include "file_name_bytes.h"
#include "gif_encoder_thread.h"
#include "scene_rig.h"
#include "shown_picture_file.h"
#include "temporary_files.h"

namespace velox {
namespace {

// The marker keeps a missing or unreadable file distinct from an empty one in a comparison.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Opening for writing truncates, so nothing of earlier contents remains.
bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds the expected text from the same system message table, so the tests do not depend on the
// locale's wording.
QString ReasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

TEST(FileNameBytesTest, NamesGoBackToTheirOwnBytes) {
    // Valid UTF-8 is mixed with names that are not: stray continuation bytes, a cut-off sequence,
    // an overlong form, an encoded surrogate and a value past U+10FFFF. Linux allows them all as
    // file names. The literal before "b" is split because b is a hex digit and would otherwise
    // join the escape.
    const QByteArray names[] = {
        "plain.png", "caf\xc3\xa9.png", "\xff.png", "a\x80\xbf" "b", "\xc3", "\xed\xa0\x80.gif",
        "\xf0\x9f\x98\x80.csv", "\xf0\x90\x82\x80", "\xc0\xaf", "\xf4\x90\x80\x80"};
    for (const QByteArray& bytes : names)
        EXPECT_EQ(EncodeFileName(DecodeFileName(bytes)), bytes) << bytes.toHex().toStdString();
    // Valid UTF-8 must decode as usual; a round trip alone would also pass if every byte were
    // escaped.
    EXPECT_EQ(DecodeFileName("caf\xc3\xa9"), QString::fromUtf8("caf\xc3\xa9"));
    // U+10080 is a surrogate pair whose second half looks like an escaped byte.
    EXPECT_EQ(EncodeFileName(QString::fromUtf8("\xf0\x90\x82\x80")), QByteArray("\xf0\x90\x82\x80"));
}

TEST(OutputFileTest, WritesRegularFilesAndLinksToThemAndRefusesOtherTargets) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // Opening a FIFO for writing blocks until a reader comes, and there is none here. The target
    // has to be refused before such an open, or the test hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(Put(dir.filePath("kept.txt"), "old"));
    ::chmod(QFile::encodeName(dir.filePath("kept.txt")).constData(), 0640);
    ASSERT_TRUE(Put(dir.filePath("linked.txt"), "old"));
    ASSERT_TRUE(QFile::link(dir.filePath("linked.txt"), dir.filePath("link")));
    const QString notRegular = OutputFile::tr("not a regular file (name - writes to standard output)");
    struct Row {
        QString name;
        QString reason;  // empty: written
    };
    const Row rows[] = {
        {dir.filePath("new.txt"), {}},
        {dir.filePath("kept.txt"), {}},
        {dir.filePath("link"), {}},
        {fifo, notRegular},
        {QStringLiteral("/dev/null"), notRegular},
        {dir.path(), notRegular},
        {dir.filePath("no/such.txt"), ReasonOf(ENOENT)},
        {QString(), ReasonOf(ENOENT)},
    };
    for (const Row& row : rows) {
        // A fresh object for each target, so that no reason carries over from the row before.
        OutputFile file(row.name);
        const bool written = WriteWholeFile(file, "new");
        EXPECT_EQ(written, row.reason.isEmpty()) << row.name.toStdString();
        EXPECT_EQ(file.Reason(), row.reason) << row.name.toStdString();
        if (!written) {
            // Both arguments go in with one call, so a percent sign in the name is not taken for a
            // place marker.
            EXPECT_EQ(file.CommandLineMessage(),
                      QStringLiteral("velox: cannot write '%1': %2").arg(row.name, row.reason));
        }
    }
    EXPECT_EQ(Contents(dir.filePath("new.txt")), "new");
    EXPECT_EQ(Contents(dir.filePath("kept.txt")), "new");
    struct stat kept {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("kept.txt")).constData(), &kept), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(kept.st_mode & 07777, 0640u) << "an existing file's permissions carry over";
    EXPECT_EQ(Contents(dir.filePath("linked.txt")), "new");
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink()) << "the link stays a link";
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the FIFO stays";
    // Nothing left beside the targets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              (QStringList{"fifo", "kept.txt", "link", "linked.txt", "new.txt"}));
}

TEST(OutputFileTest, DashWritesStandardOutputAndCancelLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString captured = dir.filePath("stdout");
    // Keeps the real standard output so that it can be put back after the write.
    const int saved = ::dup(STDOUT_FILENO);
    const int into = ::open(QFile::encodeName(captured).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(into, 0);
    // Text still buffered by stdio would otherwise be flushed into the captured file.
    std::fflush(stdout);
    ::dup2(into, STDOUT_FILENO);
    OutputFile dash(QStringLiteral("-"));
    // The result is only stored here and checked once standard output is restored, so a failure
    // message reaches the terminal and not the captured file.
    const bool written = WriteWholeFile(dash, "to stdout");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ::close(into);
    EXPECT_TRUE(written);
    EXPECT_EQ(Contents(captured), "to stdout");

    ASSERT_TRUE(Put(dir.filePath("a.csv"), "old"));
    {
        OutputFile file(dir.filePath("a.csv"));
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new", 3));
    }  // dropped without Commit
    EXPECT_EQ(Contents(dir.filePath("a.csv")), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.csv", "stdout"}));
}

// Every output on a full disk: a 64 KiB tmpfs in a mount namespace of the test's own, so that
// the machine's disks are not touched. Needs root (mounting); skipped otherwise.
class FullDiskTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        if (::unshare(CLONE_NEWNS) != 0)
            GTEST_SKIP() << "no mount namespace of our own: " << std::strerror(errno);
        // A new mount namespace can still share mount events with the one it was copied from.
        // Making the whole tree private first keeps the tmpfs below from appearing in the
        // machine's other namespaces.
        ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
        // A writable array, because mkdtemp puts the chosen name in place of the X characters.
        char folder[] = "/tmp/velox-full-disk-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        root_ = folder;
        ASSERT_EQ(::mount("tmpfs", folder, "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
        mounted_ = true;
    }
    // GoogleTest runs this also after SetUp has skipped or failed, so each step is undone only if
    // it was reached. The unmount comes first, as a mount point cannot be removed.
    void TearDown() override {
        if (mounted_) ::umount(root_.constData());
        if (!root_.isEmpty()) ::rmdir(root_.constData());
    }
    QString Path(const char* name) const { return QFile::decodeName(root_) + '/' + name; }

    // Fills the disk but for free bytes.
    void Fill(off_t free) {
        const int fd = ::open(QFile::encodeName(Path("filler")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::vector<char> block(4096, 'x');
        off_t size = 0;
        // Writes until the disk refuses. A last short write still counts towards size, and the
        // loop ends on the call that fails and sets errno.
        for (ssize_t n = 0; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
        ASSERT_EQ(errno, ENOSPC);
        // Gives the wanted space back from the end. With 61440 bytes written and 16384 to be free,
        // the filler shrinks to 45056; the lower bound of 0 covers a request larger than the
        // filler.
        ASSERT_EQ(::ftruncate(fd, std::max<off_t>(0, size - free)), 0);
        ::close(fd);
    }

    // Stays empty until the folder exists, which is how TearDown knows whether there is one to
    // remove.
    QByteArray root_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, EveryOutputFailsWithTheReasonAndLeavesTheExistingFileAsItWas) {
    // QGuiApplication keeps references to argc and argv, so they must live as long as it does, and
    // all of them are static.
    static int argc = 1;
    static char name[] = "figure_tests";
    static char* argv[] = {name, nullptr};
    // Must be set before the application is constructed, which is when the platform is chosen;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);  // the diagram's PNG draws text

    // The command line's run, with its one line of message.
    auto commandLine = [&](auto set, int frames) {
        // Captures set and frames by value, since the closure is stored in the table and runs
        // after the outer call has returned.
        return [=, this](const QString& target) {
            CommandLine line;
            line.action = CommandLine::Action::WriteFigures;
            line.frames = frames;
            line.every = 2;
            line.zoom = 2;
            set(line, target);
            std::FILE* err = std::tmpfile();
            const int status = RunFigures(line, err);
            std::rewind(err);
            char text[512] = {};
            const std::size_t length = std::fread(text, 1, sizeof text - 1, err);
            std::fclose(err);
            const QString message = QString::fromLocal8Bit(text, static_cast<qsizetype>(length));
            EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
            // Any status other than 1 gives an empty message, which the checks on the reason then
            // fail.
            return status == 1 ? message : QString();
        };
    };
    // Computed once, before any disk is filled, and shared by the diagram rows.
    const DiagramInput diagram = [] {
        testing::SceneRig rig;
        rig.Steps(400);
        return DiagramInputFromScene(rig.scene);
    }();
    // Encoding runs on another thread, so a full disk may show up at Open, at a later Add or only
    // at Commit; whichever call fails supplies the message.
    auto windowRecording = [](const QString& target) {
        testing::SceneRig rig;
        GifEncoderThread encoder;
        if (!encoder.Open(target, 541, 279, Theme::Dark, 2)) return encoder.Output().WindowMessage();
        for (int i = 0; i < 60; ++i) {
            rig.Steps(4);
            if (!encoder.Add(rig.canvas, 2)) return encoder.Output().WindowMessage();
        }
        return encoder.Commit() ? QString() : encoder.Output().WindowMessage();
    };
    struct Row {
        const char* what;
        const char* target;
        off_t free;
        std::function<QString(const QString&)> write;  // the message, empty if written
    };
    // With 0 bytes free there is no room from the start. With 16384 part of the output fits first,
    // so the failure comes in the middle and there is a partial file to clean up.
    const Row rows[] = {
        {"--save-picture", "o.png", 0,
         commandLine([](CommandLine& l, const QString& t) { l.picturePath = t; }, 10)},
        {"--record", "o.gif", 0,
         commandLine([](CommandLine& l, const QString& t) { l.animationPath = t; }, 10)},
        {"--record, the disk filling on the way", "o.gif", 16384,
         commandLine([](CommandLine& l, const QString& t) { l.animationPath = t; }, 600)},
        {"--save-readings", "o.csv", 0,
         commandLine([](CommandLine& l, const QString& t) { l.readingsPath = t; }, 10)},
        {"--save-readings, the disk filling on the way", "o.csv", 16384,
         commandLine([](CommandLine& l, const QString& t) { l.readingsPath = t; }, 2000)},
        {"--save-diagram SVG", "o.svg", 0,
         commandLine([](CommandLine& l, const QString& t) { l.diagramPath = t; }, 400)},
        {"--save-diagram PNG", "o.png", 0,
         commandLine([](CommandLine& l, const QString& t) { l.diagramPath = t; }, 400)},
        {"File > Save picture", "o.png", 0,
         [](const QString& t) { return SavePng(QImage(300, 200, QImage::Format_RGB32), t); }},
        {"File > Save diagram (SVG)", "o.svg", 0,
         [&](const QString& t) { return SaveDiagram(t, diagram, DiagramFrame::Parked); }},
        {"File > Save diagram (PNG)", "o.png", 0,
         [&](const QString& t) { return SaveDiagram(t, diagram, DiagramFrame::Ship); }},
        {"File > Record", "o.gif", 0, windowRecording},
        {"File > Record, the disk filling on the way", "o.gif", 16384, windowRecording},
    };
    for (const Row& row : rows) {
        const QString target = Path(row.target);
        // The old file must be there before the disk is filled, or there would be no room for it.
        ASSERT_TRUE(Put(target, "the file as it was"));
        Fill(row.free);
        const QString message = row.write(target);
        EXPECT_TRUE(message.contains(ReasonOf(ENOSPC))) << row.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(target)) << row.what << ": " << message.toStdString();
        EXPECT_EQ(Contents(target), "the file as it was") << row.what;
        // Only the filler and the old target may remain; a temporary file left by the failed write
        // would be a third entry.
        EXPECT_EQ(QDir(QFile::decodeName(root_)).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"filler", row.target}))
            << row.what;
        // Both go, so that the next row starts with an empty disk.
        QFile::remove(target);
        QFile::remove(Path("filler"));
    }
}

// With several outputs, one that fails when it is finished (a PNG is written only then) leaves
// every target as it was, also those written without fault before it.
TEST_F(FullDiskTest, AnOutputThatFailsLeavesEveryTargetAsItWas) {
    ASSERT_TRUE(Put(Path("o.csv"), "the table as it was"));
    ASSERT_TRUE(Put(Path("o.png"), "the picture as it was"));
    Fill(8192);  // room for the table, not for the picture
    CommandLine line;
    line.action = CommandLine::Action::WriteFigures;
    line.frames = 10;
    // The zoom enlarges the picture but not the table: 541 by 279 scene pixels become 2164 by
    // 1116.
    line.zoom = 4;
    line.readingsPath = Path("o.csv");
    line.picturePath = Path("o.png");
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(RunFigures(line, err), 1);
    std::fclose(err);
    EXPECT_EQ(Contents(Path("o.csv")), "the table as it was");
    EXPECT_EQ(Contents(Path("o.png")), "the picture as it was");
    EXPECT_EQ(QDir(QFile::decodeName(root_)).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"filler", "o.csv", "o.png"}));
}

// Past the file size limit (ulimit -f) a write fails with EFBIG, reported as any other failure,
// instead of SIGXFSZ ending the program: in the window's recording and on the command line.
TEST(FileSizeLimitTest, AWriteOverTheLimitFailsWithItsReasonAndLeavesNothing) {
    // Has to come before the limit is lowered, because the default action of SIGXFSZ ends the
    // process.
    GuardFileWrites();
    QTemporaryDir dir;
    struct Row {
        const char* what;
        std::function<QString(const QString&)> write;  // the message, empty if written
    };
    const Row rows[] = {
        {"File > Record",
         [](const QString& target) {
             testing::SceneRig rig;
             GifEncoderThread encoder;
             if (!encoder.Open(target, 541, 279, Theme::Dark, 2))
                 return encoder.Output().WindowMessage();
             for (int i = 0; i < 200; ++i) {
                 rig.Steps(4);
                 if (!encoder.Add(rig.canvas, 2)) return encoder.Output().WindowMessage();
             }
             return encoder.Commit() ? QString() : encoder.Output().WindowMessage();
         }},
        {"--save-readings",
         [](const QString& target) {
             CommandLine line;
             line.action = CommandLine::Action::WriteFigures;
             line.frames = 2000;
             line.readingsPath = target;
             std::FILE* err = std::tmpfile();
             // The status is not needed: a run that succeeded without a message leaves the text
             // empty, and the check for the reason fails.
             RunFigures(line, err);
             std::rewind(err);
             char text[512] = {};
             const std::size_t length = std::fread(text, 1, sizeof text - 1, err);
             std::fclose(err);
             return QString::fromLocal8Bit(text, static_cast<qsizetype>(length));
         }},
    };
    for (const Row& row : rows) {
        rlimit before {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        // Only the soft limit changes. The hard limit stays, so the process may raise the soft one
        // again without privileges.
        rlimit limited = before;
        limited.rlim_cur = 16384;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QString message = row.write(dir.filePath("o"));
        // Restored before the checks, so that test output sent to a file is not cut off by the
        // limit.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
        EXPECT_TRUE(message.contains(ReasonOf(EFBIG))) << row.what << ": " << message.toStdString();
        // No target existed beforehand, so the folder must be empty again, hidden files included.
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << row.what;
    }
}

}  // namespace
}  // namespace velox
