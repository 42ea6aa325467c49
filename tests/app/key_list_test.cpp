/*
 * Checks that the key rows from KeyRows() agree with the places that repeat them: the README, the
 * man page, the --help text, the window's actions and the Keys window. One reader per document
 * reduces its text to a plain list of keys, and a parameterised test compares that list with the
 * rows. The window tests work on live actions and tables instead. The readers depend on exact
 * headings and row markers, so a new layout in a document can fail the comparison even when its
 * keys are right.
 */
#include "key_list.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTreeWidget>
#include <map>
#include <string>

#include "app_test_support.h"
#include "command_line.h"
#include "keys_form.h"

namespace velox {
namespace {

QStringList ListedKeys() {
    QStringList keys;
    for (const KeyRow& row : KeyRows()) keys << QString::fromUtf8(row.keys);
    return keys;
}

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value. A
// file that does not open fails the test and the reader goes on with empty text.
QString SourceFile(const char* path) {
    QFile file(QStringLiteral(VELOX_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// The first column of the README's table that starts with "| Key |", code marks removed.
QStringList ReadmeKeys() {
    QStringList keys;
    bool inTable = false;
    for (const QString& line : SourceFile("README.md").split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("| Key |"))) {
            inTable = true;
        } else if (inTable && !line.startsWith(QLatin1Char('|'))) {
            // The first line without a leading bar ends the table, so later tables in the README
            // are not read.
            break;
        } else if (inTable && !line.startsWith(QLatin1String("|---"))) {
            // A row starts with a bar, so field 0 is empty and field 1 is the key column: "| `F3`
            // | Diagram |" gives "F3".
            keys << line.section(QLatin1Char('|'), 1, 1).trimmed().remove(QLatin1Char('`'));
        }
    }
    return keys;
}

// The tags of the man page's KEYS section (".B" lines after ".TP"), roff escapes removed.
QStringList ManPageKeys() {
    QStringList keys;
    const QString page = SourceFile("packaging/velox.1");
    // Field 1 onwards is all that follows the heading, then cut before the next one. Without the
    // heading the section is empty and no keys are found.
    const QString section =
        page.section(QLatin1String(".SH KEYS\n"), 1).section(QLatin1String("\n.SH "), 0, 0);
    const QStringList lines = section.split(QLatin1Char('\n'));
    // Stops one short of the end because the tag is read from the line after ".TP".
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != QLatin1String(".TP")) continue;
        QString tag = lines[i + 1];
        EXPECT_TRUE(tag.startsWith(QLatin1String(".B "))) << tag.toStdString();
        // Skips the three characters of ".B ", so that ".B Ctrl+\-" becomes "Ctrl+-".
        keys << tag.mid(3)
                    .remove(QLatin1String("\\&"))
                    .replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    return keys;
}

// The first column of --help's key list: lines indented by two, up to a gap of two spaces.
QStringList HelpKeys() {
    QStringList keys;
    const QString help = ParseCommandLine({QStringLiteral("--help")}).text;
    const QString list = help.section(QLatin1String("Keys in the window:\n"), 1)
                             .section(QLatin1String("\n\n"), 0, 0);
    static const QRegularExpression kGap(QStringLiteral(" {2,}"));
    for (const QString& line : list.split(QLatin1Char('\n'))) {
        // A third space marks a line indented further, which holds no key. Single spaces inside a
        // key text survive, since only two or more count as the gap.
        if (line.startsWith(QLatin1String("  ")) && line[2] != QLatin1Char(' '))
            keys << line.mid(2).section(kGap, 0, 0);
    }
    return keys;
}

// Holds the reader itself, not its result, so that files are read, and failures reported, while
// the test runs.
struct DocumentCase {
    const char* name;
    QStringList (*keys)();
};

void PrintTo(const DocumentCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyDocumentTest : public ::testing::TestWithParam<DocumentCase> {};

// Joining each list into one string makes a missing, extra, repeated or moved key show up as a
// difference.
TEST_P(KeyDocumentTest, ListsEveryKeyOfTheProgramInItsOrderAndNoOther) {
    EXPECT_EQ(GetParam().keys().join(QLatin1Char('|')).toStdString(),
              ListedKeys().join(QLatin1Char('|')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Documents, KeyDocumentTest,
                         ::testing::Values(DocumentCase{"README", ReadmeKeys},
                                           DocumentCase{"ManPage", ManPageKeys},
                                           DocumentCase{"Help", HelpKeys}),
                         [](const ::testing::TestParamInfo<DocumentCase>& row) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(row.param.name);
                         });

TEST(HelpText, FitsEightyColumnsAndShowsDefaults) {
    const QString help = ParseCommandLine({QStringLiteral("--help")}).text;
    for (const QString& line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("(default: 0.6)"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QLatin1String("--save-diagram <FILE.svg|FILE.png>")));
}

using KeyListWindowTest = MainFormTest;

// Every shortcut of the window belongs to the action its row names, and every row that names
// an action gives that action's shortcuts: a shortcut added, changed or removed in one place
// only is found here.
TEST_F(KeyListWindowTest, ActionsHaveExactlyTheShortcutsTheKeyListGives) {
    // One entry per action: a second row for the same action would replace the first, so all its
    // shortcuts belong in one row.
    std::map<QString, QString> listed;  // action name -> keys
    for (const KeyRow& row : KeyRows())
        if (row.action != nullptr) listed[QLatin1String(row.action)] = QString::fromUtf8(row.keys);
    for (const QAction* action : form_.findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty()) continue;
        QStringList keys;
        // PortableText spells keys alike on every platform. Several shortcuts must stand in the
        // row in the action's order, separated by a comma and a space.
        for (const QKeySequence& key : action->shortcuts())
            keys << key.toString(QKeySequence::PortableText);
        const auto row = listed.find(action->objectName());
        ASSERT_NE(row, listed.end())
            << "not in the key list: " << action->objectName().toStdString() << " "
            << keys.join(", ").toStdString();
        EXPECT_EQ(keys.join(QStringLiteral(", ")).toStdString(), row->second.toStdString())
            << action->objectName().toStdString();
    }
    // The reverse direction: finds rows whose action was renamed or removed.
    for (const auto& [name, keys] : listed)
        EXPECT_NE(form_.findChild<QAction*>(name), nullptr) << "no action " << name.toStdString();
}

TEST_F(KeyListWindowTest, KeysWindowListsEveryKeyAndEveryMenuCommand) {
    const KeysForm keys(*form_.menuBar(), &form_);
    const auto* keyTable = keys.findChild<QTreeWidget*>("KeyTable");
    const auto* menuTable = keys.findChild<QTreeWidget*>("MenuTable");
    ASSERT_TRUE(keyTable && menuTable);
    EXPECT_EQ(keyTable->topLevelItemCount(), static_cast<int>(KeyRows().size()));

    std::map<QString, QString> commands;
    for (int i = 0; i < menuTable->topLevelItemCount(); ++i)
        commands[menuTable->topLevelItem(i)->text(0)] = menuTable->topLevelItem(i)->text(1);
    // A sample of commands, not the whole menu. The bytes C3 97 are the multiplication sign in
    // UTF-8, hence fromUtf8 in the lookup.
    const struct {
        const char* path;
        const char* keys;
    } expected[] = {
        {"File > Exit", "Alt+F4"},        {"Edit > Copy readings", "Ctrl+C"},
        {"View > Zoom > 2\xC3\x97", ""},  {"View > Spacetime diagram", "F3"},
        {"Help > Keys and panels", "F1"},
    };
    for (const auto& row : expected) {
        const auto found = commands.find(QString::fromUtf8(row.path));
        ASSERT_NE(found, commands.end()) << row.path;
        EXPECT_EQ(found->second, QString::fromUtf8(row.keys)) << row.path;
    }
    // The pace the View menu shows is no command.
    for (const auto& [path, shortcut] : commands)
        EXPECT_FALSE(path.contains(QLatin1String("frames per second"))) << path.toStdString();
}

}  // namespace
}  // namespace velox
