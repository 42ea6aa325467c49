/*
 * Checks the About window: its texts and layout, its link, the cursor around a click and the ways
 * to close it. Opened without a path, the form shows the version information of this test program;
 * given the path of a ProgramCopy, it reads a file that the test has first cut, altered or
 * removed. UrlRecorder takes the place of the desktop's https handler, so a click is recorded and
 * no browser starts. The handler and the override cursor belong to the whole application, so each
 * test that changes them has to put them back.
 */
#include "about_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "application_title.h"
#include "copyright.h"
#include "program_copy.h"
#include "version_blob.h"
#include "widget_test.h"

namespace velox {
namespace {

const QString kDescription = QStringLiteral(
    "Special Relativity Demonstration.  This program uses the Lorentz transformations to "
    "calculate the position, shape and time of clocks that travel relative to a fixed "
    "reference frame.");
const QString kHomePage = QStringLiteral("https://velox.example.org/");

// Stands in for the desktop's handler of web addresses: records each address it is handed and
// the application-wide cursor at that moment.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    // Qt calls the handler by the name "Open" through the meta-object system. The method therefore
    // has to remain a slot of a Q_OBJECT class, and renaming it means changing this string too.
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    // The registration is global and holds a pointer to this object, so it must end with it; a
    // later click would otherwise go to a destroyed recorder.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    std::vector<QUrl> opened;
    // Entry i belongs to opened[i]; nullopt means that no override cursor was set at that moment.
    std::vector<std::optional<Qt::CursorShape>> cursorWhileOpening;

  public slots:
    void Open(const QUrl& url) {
        opened.push_back(url);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        cursorWhileOpening.push_back(cursor != nullptr ? std::optional(cursor->shape())
                                                       : std::nullopt);
    }
};

QLabel* Label(const TAboutForm& form, const char* name) {
    return form.findChild<QLabel*>(QLatin1String(name));
}

// The colour the link's text is drawn in, as "#rrggbb".
QString LinkColor(const TAboutForm& form) {
    const QLabel* link = Label(form, "URLLabel");
    // Reads the palette entry for the role that the label draws its text with, so the answer stays
    // right if the label uses a role other than the usual one.
    return link->palette().color(link->foregroundRole()).name();
}

const QString kBlue = QStringLiteral("#0000ff");
const QString kPurple = QStringLiteral("#800080");

void ClickLink(TAboutForm& form) {
    QTest::mouseClick(Label(form, "URLLabel"), Qt::LeftButton);
}

// The top of the application-wide stack of override cursors, or nullopt when the stack is empty.
std::optional<Qt::CursorShape> CurrentCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt;
}

QString ThisProgram() {
    return QCoreApplication::applicationFilePath();
}

// decodeName turns the path's bytes into a QString by Qt's rule for file names, so a temporary
// directory with non-ASCII letters works too.
QString PathOf(const ProgramCopy& copy) {
    return QFile::decodeName(copy.Path().c_str());
}

struct DesignText {
    const char* label;
    const char* text;
};

// The order is the one in which the form fills its labels. MissingKeyStopsTheLookupsThere relies
// on it when it compares the first few labels with real values and the others with these texts.
constexpr DesignText kDesignTexts[] = {
    {"ProgramName", "Program Name supplied at run-time"},
    {"Version", "Version supplied at run-time"},
    {"Copyright", "Copyright supplied at run-time"},
    {"Description", "Description supplied at run-time"},
    {"URLLabel", "URL supplied at run-time"},
};

using AboutFormTest = WidgetTest;

TEST_F(AboutFormTest, ShowsTheVersionInformationOfARealBuild) {
    TAboutForm form(Owner());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About ") + ApplicationTitle(ThisProgram()));
    EXPECT_EQ(Label(form, "ProgramName")->text(), QStringLiteral("Velox.exe"));
    EXPECT_EQ(Label(form, "Version")->text(), QStringLiteral("Version: 1.4"));
    EXPECT_EQ(Label(form, "Copyright")->text(), QString::fromUtf8(kCopyrightNotice));
    EXPECT_EQ(Label(form, "Description")->text(), kDescription);
    EXPECT_EQ(Label(form, "URLLabel")->text(), kHomePage);
    EXPECT_EQ(form.LinkAddress(), kHomePage);
    EXPECT_EQ(LinkColor(form), kBlue);
    EXPECT_EQ(Label(form, "StaticText1")->text(), QStringLiteral("Visit the Quillon Home Page"));

    // The three short labels size themselves to their new texts from where they stand; the
    // description and the link keep their boxes.
    for (const auto& [name, topLeft] :
         {std::pair{"ProgramName", QPoint(88, 16)}, std::pair{"Version", QPoint(88, 41)},
          std::pair{"Copyright", QPoint(8, 65)}}) {
        const QLabel* label = Label(form, name);
        EXPECT_EQ(label->pos(), topLeft) << name;
        // A label that kept the size of its design text would fail here, since the real texts have
        // other lengths.
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
    }
    EXPECT_EQ(Label(form, "Description")->geometry(), QRect(8, 90, 289, 49));
    EXPECT_EQ(Label(form, "URLLabel")->geometry(), QRect(8, 176, 289, 13));
}

TEST_F(AboutFormTest, LayoutOfTheDesign) {
    ProgramCopy copy;
    // No file has this name, so the lookups fail and the labels keep their design texts, which the
    // size checks below measure.
    TAboutForm form(Owner(), PathOf(copy) + QStringLiteral(".missing"));
    EXPECT_EQ(form.size(), QSize(321, 247));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the frame must not be sizeable";
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    struct Place {
        const char* name;
        QRect geometry;
    };
    const Place places[] = {
        {"Panel1", QRect(8, 8, 305, 201)},       {"ProgramIcon", QRect(10, 19, 32, 32)},
        {"Description", QRect(8, 90, 289, 49)},  {"Bevel", QRect(28, 147, 250, 2)},
        {"StaticText1", QRect(8, 159, 289, 17)}, {"URLLabel", QRect(8, 176, 289, 13)},
        {"OKButton", QRect(123, 218, 75, 25)},
    };
    for (const Place& place : places) {
        const QWidget* widget = form.findChild<QWidget*>(QLatin1String(place.name));
        ASSERT_NE(widget, nullptr) << place.name;
        EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
        // Everything but the panel itself and the OK button lies on Panel1, so those positions are
        // relative to the panel, not to the window. The parent of the other two is expected to
        // have an empty object name.
        const bool onPanel =
            std::string_view(place.name) != "Panel1" && std::string_view(place.name) != "OKButton";
        EXPECT_EQ(widget->parentWidget()->objectName(),
                  onPanel ? QStringLiteral("Panel1") : QString())
            << place.name;
    }

    // The three short labels fit their design texts too, whole, from where they stand.
    for (const auto& [name, topLeft] :
         {std::pair{"ProgramName", QPoint(88, 16)}, std::pair{"Version", QPoint(88, 41)},
          std::pair{"Copyright", QPoint(8, 65)}}) {
        const QLabel* label = Label(form, name);
        EXPECT_EQ(label->parentWidget()->objectName(), QStringLiteral("Panel1")) << name;
        EXPECT_EQ(label->pos(), topLeft) << name;
        EXPECT_EQ(label->size(), label->sizeHint()) << name;
        // Compares with the measured width of the text as well, so that a label whose size hint is
        // too narrow for its text does not pass.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    }

    const auto* icon = Label(form, "ProgramIcon");
    EXPECT_TRUE(icon->hasScaledContents());
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(Label(form, "ProgramName")->font().pixelSize(), 13);
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_TRUE(Label(form, "Description")->wordWrap());
    // The mask leaves out the vertical alignment bits, which would otherwise make the comparison
    // fail.
    EXPECT_EQ(Label(form, "StaticText1")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const auto* link = Label(form, "URLLabel");
    EXPECT_EQ(link->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(link->wordWrap());
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    const auto* ok = form.findChild<QPushButton*>(QStringLiteral("OKButton"));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(form.findChild<QFrame*>(QStringLiteral("Bevel"))->frameShadow(), QFrame::Sunken);
}

// --- No version information ---

struct UnreadableCase {
    const char* name;
    // Spoils the copy, or leaves it alone, and returns the path that the form is to open.
    std::function<QString(const ProgramCopy&)> spoil;

    friend void PrintTo(const UnreadableCase& row, std::ostream* out) { *out << row.name; }
};

const UnreadableCase kUnreadable[] = {
    {"MissingFile", [](const ProgramCopy& copy) { return PathOf(copy) + QStringLiteral("-gone"); }},
    {"NoVersionSection",
     [](const ProgramCopy& copy) {
         std::vector<char> bytes = copy.Original();
         // e_shstrndx is the index of the table that holds the section names. The byte after the
         // leading dot changes, so the name becomes ".xelox_version": the section and its contents
         // are still there, but a search by name finds nothing.
         bytes[copy.FindInSection(copy.Header().e_shstrndx, ".velox_version") + 1] = 'x';
         copy.Write(bytes);
         return PathOf(copy);
     }},
    {"Truncated",
     [](const ProgramCopy& copy) {
         // The ELF header survives the cut, but whatever it refers to beyond the first 4096 bytes
         // is gone.
         copy.Write(std::vector<char>(copy.Original().begin(), copy.Original().begin() + 4096));
         return PathOf(copy);
     }},
    {"CorruptSectionTable",
     [](const ProgramCopy& copy) {
         // The header now claims section entries of 7 bytes, while an Elf64_Shdr takes 64, so the
         // table cannot be read as it is described.
         copy.Write(WithValue<Elf64_Half>(copy.Original(), offsetof(Elf64_Ehdr, e_shentsize), 7));
         return PathOf(copy);
     }},
};

// WidgetTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AboutFormUnreadableTest : public WidgetTest,
                                public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(AboutFormUnreadableTest, DesignTextsAndNoAddressAndAClickStillWorks) {
    ProgramCopy copy;
    UrlRecorder recorder;
    // spoil runs while the arguments are evaluated, so the file is already in its bad state when
    // the constructor reads it.
    TAboutForm form(Owner(), GetParam().spoil(copy));
    form.show();
    for (const DesignText& design : kDesignTexts) {
        EXPECT_EQ(Label(form, design.label)->text(), QLatin1String(design.text)) << design.label;
    }
    EXPECT_TRUE(form.LinkAddress().isEmpty());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("About ") + ApplicationTitle(ThisProgram()));

    ClickLink(form);
    EXPECT_TRUE(recorder.opened.empty()) << "an empty address has no handler to go to";
    EXPECT_EQ(CurrentCursor(), std::nullopt);
    // The link changes colour on the click itself, whether or not there was an address to open.
    EXPECT_EQ(LinkColor(form), kPurple);
}

INSTANTIATE_TEST_SUITE_P(Files, AboutFormUnreadableTest, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<UnreadableCase>& row) {
                             return row.param.name;
                         });

// A key missing from an otherwise readable block ends the lookups there: the labels filled
// before keep their values, the others their design texts, and the link gets no address.
TEST_F(AboutFormTest, MissingKeyStopsTheLookupsThere) {
    struct Case {
        const char* key;
        // The number of labels filled before the lookup fails, counted in the order of
        // kDesignTexts. Without "LegalCopyright" it is 2: the program name and the version.
        int filled;
    };
    for (const Case& missing :
         {Case{"OriginalFilename", 0}, Case{"LegalCopyright", 2}, Case{"URL", 4}}) {
        ProgramCopy copy;
        std::vector<char> bytes = copy.Original();
        const std::uint64_t section = copy.SectionIndex(version_blob::kSectionName);
        // The terminating zero is part of the search, so the key does not match where its letters
        // merely begin a longer word.
        const std::string key = std::string(missing.key) + '\0';
        // size() counts the added zero, so size() - 2 is the index of the last letter: for "URL"
        // the size is 4 and the index 2. Flipping bit 0x20 changes the case of an ASCII letter,
        // giving "URl". The key is no longer found, while the length and the layout of the block
        // stay as they were.
        bytes[copy.FindInSection(section, key) + key.size() - 2] ^= 0x20;
        copy.Write(bytes);

        TAboutForm form(Owner(), PathOf(copy));
        const QString values[] = {QStringLiteral("Velox.exe"), QStringLiteral("Version: 1.4"),
                                  QString::fromUtf8(kCopyrightNotice), kDescription, kHomePage};
        for (int i = 0; i < 5; ++i) {
            const QString expected =
                i < missing.filled ? values[i] : QLatin1String(kDesignTexts[i].text);
            EXPECT_EQ(Label(form, kDesignTexts[i].label)->text(), expected)
                << missing.key << " missing, label " << kDesignTexts[i].label;
        }
        // The address is the last value to be looked up, so each of the three gaps leaves it
        // empty.
        EXPECT_TRUE(form.LinkAddress().isEmpty()) << missing.key;
    }
}

TEST_F(AboutFormTest, EachOpeningReadsTheFileAfresh) {
    ProgramCopy copy;
    TAboutForm before(Owner(), PathOf(copy));
    EXPECT_EQ(before.LinkAddress(), kHomePage);

    // 100 bytes hold the 64-byte ELF header and little more. The path is the same as before, so
    // values kept from the first opening would show up in the second form.
    copy.Write(std::vector<char>(copy.Original().begin(), copy.Original().begin() + 100));
    TAboutForm after(Owner(), PathOf(copy));
    EXPECT_TRUE(after.LinkAddress().isEmpty());
    // The open window keeps what it read when it was made; changing the file does not reach it.
    EXPECT_EQ(before.LinkAddress(), kHomePage);
}

// The About window of a running program shows that program's version even once its file has
// been deleted or replaced by another: a copy of this test program runs as a child
// (test_main.cpp), and its file is changed before the child opens the window.
struct ChangedFileCase {
    const char* name;
    // Called once the child is running, and has to leave the path either empty or naming another
    // file.
    std::function<void(const ProgramCopy&)> change;

    friend void PrintTo(const ChangedFileCase& row, std::ostream* out) { *out << row.name; }
};

const ChangedFileCase kChangedFiles[] = {
    {"Deleted", [](const ProgramCopy& copy) { std::filesystem::remove(copy.Path()); }},
    {"Replaced",
     [](const ProgramCopy& copy) {
         // A running program's file cannot be written; an update puts a new file in its place.
         const std::filesystem::path next = copy.Sibling("next");
         // The stream is a temporary that is destroyed at the end of this statement, so the file
         // is written and closed before the rename.
         std::ofstream(next, std::ios::binary) << "not a program";
         std::filesystem::rename(next, copy.Path());
     }},
};

class AboutFormRunningProgramTest : public WidgetTest,
                                    public ::testing::WithParamInterface<ChangedFileCase> {};

TEST_P(AboutFormRunningProgramTest, ReadsTheRunningImage) {
    ProgramCopy copy;
    // Adds the owner's execute permission and leaves the other bits as they are; without it the
    // copy might not start.
    std::filesystem::permissions(copy.Path(), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    QProcess child;
    child.start(PathOf(copy), {QStringLiteral("--print-about-link")});
    // The file may be changed only after the child has started, since a deleted or replaced
    // program could not be launched at all.
    ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
    GetParam().change(copy);
    // Sent after the change, as the signal that the child may go on. Sending it earlier would let
    // the child read its file while that is still intact, and the test would prove nothing.
    child.write("\n");
    child.closeWriteChannel();
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    // trimmed() drops the line end that follows the printed address. The child's error output is
    // added to the message, as the reason for a failure lies in the other process.
    EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), kHomePage)
        << child.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, AboutFormRunningProgramTest, ::testing::ValuesIn(kChangedFiles),
                         [](const ::testing::TestParamInfo<ChangedFileCase>& row) {
                             return row.param.name;
                         });

// --- The link ---

TEST_F(AboutFormTest, EachClickOpensTheHomePageOnceUnderTheHourglassAndTurnsTheLinkPurple) {
    // Registered before the first click, so that no click reaches the desktop's real handler.
    UrlRecorder recorder;
    TAboutForm form(Owner());
    form.show();
    EXPECT_EQ(LinkColor(form), kBlue);

    ClickLink(form);
    EXPECT_EQ(recorder.opened, std::vector<QUrl>{QUrl(kHomePage)});
    EXPECT_EQ(LinkColor(form), kPurple);
    ClickLink(form);
    EXPECT_EQ(recorder.opened, (std::vector<QUrl>{QUrl(kHomePage), QUrl(kHomePage)}));
    EXPECT_EQ(LinkColor(form), kPurple);
    // The cursor is noted inside the handler, that is, while the address is being opened; the
    // check after this one shows that the hourglass is gone again afterwards.
    EXPECT_EQ(recorder.cursorWhileOpening,
              (std::vector<std::optional<Qt::CursorShape>>{Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(CurrentCursor(), std::nullopt);

    // A right click is no click on the link.
    QTest::mouseClick(Label(form, "URLLabel"), Qt::RightButton);
    EXPECT_EQ(recorder.opened.size(), 2u);

    TAboutForm again(Owner());
    // The purple belongs to the one window: a new form starts with a blue link even though the
    // address has been visited.
    EXPECT_EQ(LinkColor(again), kBlue);
}

TEST_F(AboutFormTest, ClickPutsBackTheCursorOfCreationTimeNotTheOneBeforeTheClick) {
    UrlRecorder recorder;
    {
        // None at creation: none after the click, whatever was set in between.
        TAboutForm form(Owner());
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        ClickLink(form);
        // The cross set after creation is gone as well, so the next block starts with an empty
        // stack.
        EXPECT_EQ(CurrentCursor(), std::nullopt);
    }
    {
        QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
        TAboutForm form(Owner());
        // changeOverrideCursor replaces the top entry instead of adding one, so the stack stays
        // one deep and a single restore can empty it below.
        QGuiApplication::changeOverrideCursor(Qt::CrossCursor);
        ClickLink(form);
        EXPECT_EQ(CurrentCursor(), Qt::IBeamCursor);
        // And no extra layer was left: one restore empties the stack again.
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(CurrentCursor(), std::nullopt);
    }
    {
        QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
        TAboutForm form(Owner());
        // The stack is empty when the click comes, so the I-beam seen afterwards can only be the
        // one the form remembered from its creation. It has to be removed here, as it would
        // otherwise stay for later tests.
        QGuiApplication::restoreOverrideCursor();
        ClickLink(form);
        EXPECT_EQ(CurrentCursor(), Qt::IBeamCursor);
        QGuiApplication::restoreOverrideCursor();
    }
    // The recorder outlives the three blocks, and each of them clicked once. This shows that the
    // cursor checks followed clicks that did open the address.
    EXPECT_EQ(recorder.cursorWhileOpening.size(), 3u);
}

// --- Closing ---

struct CloseCase {
    const char* name;
    // Closes the form in one particular way. The keyboard rows send their keys to windowHandle(),
    // which is null until the native window exists, so this has to run while the form is shown.
    std::function<void(TAboutForm&)> act;

    friend void PrintTo(const CloseCase& row, std::ostream* out) { *out << row.name; }
};

class AboutFormCloseTest : public WidgetTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutFormCloseTest, Closes) {
    TAboutForm form(Owner());
    EXPECT_TRUE(ExecAndAct(form, [&] { GetParam().act(form); }));
    EXPECT_FALSE(form.isVisible());
}

// Once the window is active, as a user sees it: the link, reachable by Tab, does not take
// Enter away from OK.
TEST_F(AboutFormTest, OpensWithOKHoldingTheKeyboard) {
    TAboutForm form(Owner());
    auto* ok = form.findChild<QPushButton*>(QStringLiteral("OKButton"));
    // Filled in while the window is open and compared after it has closed. They start as null, so
    // a step that was not reached makes the comparisons fail.
    QWidget* focusAtStart = nullptr;
    QWidget* focusAfterTab = nullptr;
    EXPECT_TRUE(ExecAndAct(form, [&] {
        // ASSERT returns from the lambda only, not from the test. The focus pointers then stay
        // null, and the checks after the call report the failure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        focusAtStart = QApplication::focusWidget();
        QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget();
        // Goes back from the link to OK, so that Return is pressed from the place where the window
        // opened.
        QTest::keyClick(form.windowHandle(), Qt::Key_Backtab);
        QTest::keyClick(form.windowHandle(), Qt::Key_Return);
    }));
    EXPECT_EQ(focusAtStart, ok);
    EXPECT_EQ(focusAfterTab, Label(form, "URLLabel"));
    // Accepted tells a press of OK from a dismissal such as Escape, which gives Rejected in a
    // QDialog.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AboutFormCloseTest,
    ::testing::Values(
        CloseCase{"Return",
                  [](TAboutForm& form) { QTest::keyClick(form.windowHandle(), Qt::Key_Return); }},
        CloseCase{"KeypadEnter",
                  [](TAboutForm& form) {
                      // Qt tells the keypad's Enter (Key_Enter) from the main Return key
                      // (Key_Return), so each needs a row of its own.
                      QTest::keyClick(form.windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
                  }},
        CloseCase{"Escape",
                  [](TAboutForm& form) { QTest::keyClick(form.windowHandle(), Qt::Key_Escape); }},
        CloseCase{"OKButton",
                  [](TAboutForm& form) {
                      QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("OKButton")),
                                        Qt::LeftButton);
                  }},
        CloseCase{"CloseBox", [](TAboutForm& form) { form.close(); }}),
    [](const ::testing::TestParamInfo<CloseCase>& row) { return row.param.name; });

}  // namespace
}  // namespace velox

#include "about_form_test.moc"
