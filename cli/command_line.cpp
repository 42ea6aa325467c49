/*
 * Turns the arguments into one CommandLine that says what to do, or into a usage error with the
 * first problem found. A single table of the options that take a value feeds the parser, the help,
 * the check for repeated options and the error messages, so that these agree. The work goes from
 * syntax to meaning: Qt splits the arguments, then help, version and lesson checking return early,
 * then single values are checked, and the rules between options come last. Apart from a faulty
 * setup file, errors go through Usage, which starts a fresh result and so drops half-read values.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "file_name_bytes.h"
#include "help_rows.h"
#include "output_checks.h"

namespace velox {

namespace {

// A text of the table below in the user's language once main has loaded the translations
// (only for help and errors: the window and the figures need none of them).
QString Translated(const char* text) {
    // The context must be the one the table's QT_TRANSLATE_NOOP entries carry; with another, the
    // lookup finds nothing and gives back the English text.
    return QCoreApplication::translate("velox::CommandLine", text);
}

// The table's texts spell out this limit and the next as digits, so a change here needs the same
// change there, translations included.
constexpr int kMostFrames = 1000000;
constexpr int kLargestSide = 4096;
// The largest picture side written: a zoomed picture beyond it would take gigabytes.
constexpr int kLargestShownSide = 8192;

// One option that takes a value. The texts stay in English here because the table is a
// compile-time constant; they pass through Translated when they are shown. The default is text for
// the help and is not given to the parser: the value really used is the initial one of
// CommandLine's member, so the two have to be kept equal.
struct ValueOption {
    const char* name;
    const char* valueName;
    const char* accepts;  // completes "--name accepts ..."
    const char* help;
    const char* defaultValue = nullptr;  // shown in --help as "(default: ...)"
};

// The order is the order in the help. An entry added here is at once accepted by the parser and
// listed in the help, but its value has no effect until ParseCommandLine reads it.
constexpr ValueOption kValueOptions[] = {
    {"speed", "V", QT_TRANSLATE_NOOP("velox::CommandLine", "a number from 0.01 to 0.999"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "The ship's speed as a fraction of c."), "0.6"},
    {"pace", "N|max",
     QT_TRANSLATE_NOOP("velox::CommandLine", "25 to 6400 frames per second, or max"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "Animation steps per second, or max for as fast as possible."),
     "200"},
    {"zoom", "N", QT_TRANSLATE_NOOP("velox::CommandLine", "a whole number from 1 to 8"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Show each scene pixel as N x N pixels."), "1"},
    {"theme", "dark|light", QT_TRANSLATE_NOOP("velox::CommandLine", "dark or light"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Colours: dark (as designed) or light (projectors)."),
     "dark"},
    {"scene-frame", "parked|ship", QT_TRANSLATE_NOOP("velox::CommandLine", "parked or ship"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "The frame the scene is drawn in and its readings measured by."),
     "parked"},
    {"frames", "N", QT_TRANSLATE_NOOP("velox::CommandLine", "a whole number from 0 to 1000000"),
     QT_TRANSLATE_NOOP(
         "velox::CommandLine",
         "Without a window: run N steps from the start, then write the files asked for.")},
    {"save-picture", "FILE.png", QT_TRANSLATE_NOOP("velox::CommandLine", "a file name"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Write the scene after the steps as PNG.")},
    {"record", "FILE.gif", QT_TRANSLATE_NOOP("velox::CommandLine", "a file name"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Write the steps as a looping GIF animation.")},
    {"every", "K",
     QT_TRANSLATE_NOOP("velox::CommandLine", "a whole number from 1 to the number of --frames"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Put every K-th step into the animation."), "4"},
    {"save-readings", "FILE.csv", QT_TRANSLATE_NOOP("velox::CommandLine", "a file name"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Write the clocks' readings, one row per step.")},
    {"save-diagram", "FILE.svg|FILE.png",
     QT_TRANSLATE_NOOP("velox::CommandLine", "a file name ending in .svg or .png"),
     QT_TRANSLATE_NOOP(
         "velox::CommandLine",
         "Write the spacetime diagram of the crossing after the steps, as SVG or PNG.")},
    {"diagram-frame", "parked|ship", QT_TRANSLATE_NOOP("velox::CommandLine", "parked or ship"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "The frame the saved diagram is drawn in."), "parked"},
    {"diagram-setup", "FILE.json", QT_TRANSLATE_NOOP("velox::CommandLine", "a diagram setup file"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "Without a window: the saved diagram's frame, events, speed and frame "
                       "number from a setup file, in place of --speed, --frames and "
                       "--diagram-frame.")},
    {"diagram-background", "none",
     QT_TRANSLATE_NOOP("velox::CommandLine", "none (a transparent background)"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "none: the saved diagram without its white background.")},
    {"lesson", "NAME|FILE.json",
     QT_TRANSLATE_NOOP("velox::CommandLine", "a built-in lesson's name or a lesson file"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "Start with a lesson: a built-in one (Help > Lessons) or a file.")},
    {"check-lesson", "NAME|FILE.json",
     QT_TRANSLATE_NOOP("velox::CommandLine", "a built-in lesson's name or a lesson file"),
     QT_TRANSLATE_NOOP("velox::CommandLine",
                       "Without a window: check a lesson, print each problem with its line, "
                       "and exit.")},
    {"size", "WxH",
     QT_TRANSLATE_NOOP("velox::CommandLine", "a size from 1x1 to 4096x4096, such as 541x279"),
     QT_TRANSLATE_NOOP("velox::CommandLine", "Scene size in scene pixels."), "541x279"},
};

// Expects a name from the table.
const ValueOption& OptionNamed(const QString& name) {
    for (const ValueOption& option : kValueOptions)
        if (name == QLatin1String(option.name)) return option;
    // There must be something to refer to, so a name that is not in the table gets the first
    // entry, the speed's.
    return kValueOptions[0];
}

// Builds the message for a refused value from the table's own text: --speed 2 gives "velox:
// --speed accepts a number from 0.01 to 0.999", to which Usage adds the pointer to the help.
QString Accepts(const QString& name) {
    return CommandLine::tr("velox: --%1 accepts %2")
        .arg(name, Translated(OptionNamed(name).accepts));
}

// Starts from a default CommandLine, so a caller can return it at any stage, even after it has
// filled in part of its own result.
CommandLine Usage(const QString& line) {
    CommandLine result;
    result.action = CommandLine::Action::UsageError;
    result.text = line + CommandLine::tr(" (see velox --help)");
    return result;
}

// Both bounds are included. Empty text, a fraction such as 4.5 and a number too large for an int
// make toInt fail, so they end as nullopt just like a number out of range.
std::optional<int> WholeNumber(const QString& text, int least, int most) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least || value > most) return std::nullopt;
    return value;
}

// A value's placeholder as --help shows it: FILE in the user's language (DATEI.png).
QString ValueName(const char* valueName) {
    //: The placeholder for a file name in --help ("--record <FILE.gif>"); capitals, one word.
    return QString::fromLatin1(valueName).replace(QLatin1String("FILE"), CommandLine::tr("FILE"));
}

// Lists the flags first and then the options with a value. It takes the very list the parser was
// given, so the help cannot miss a flag that is accepted.
QString HelpText(const QList<QCommandLineOption>& flags) {
    QList<HelpRow> options;
    for (const QCommandLineOption& flag : flags) {
        // A name of one letter gets one dash and a longer one two, which gives "-h, --help".
        QStringList names;
        for (const QString& name : flag.names())
            names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        options.append({names.join(QStringLiteral(", ")), flag.description()});
    }
    for (const ValueOption& option : kValueOptions) {
        QString text = Translated(option.help);
        //: After an option's description in --help; %1 is the value used when it is not given.
        if (option.defaultValue != nullptr)
            text += QLatin1Char(' ') + CommandLine::tr("(default: %1)").arg(option.defaultValue);
        // Both texts go into one arg call, which fills the two places at once; a percent sign
        // inside the first text could not be taken for a place of the second.
        options.append({QStringLiteral("--%1 <%2>")
                            .arg(QLatin1String(option.name), ValueName(option.valueName)),
                        text});
    }
    return WrappedLines(CommandLine::tr(
               "Usage: velox [options]\n"
               "Special relativity demonstration: a ship's two clocks pass two parked clocks.\n"
               "With --frames and a file to write, Velox runs without a window or display.\n")) +
           CommandLine::tr("\nOptions:\n") + HelpRows(options) +
           CommandLine::tr("\nKeys in the window:\n") + HelpRows(KeyHelpRows()) +
           WrappedLines(CommandLine::tr(
               "\nExamples:\n"
               "  velox --fullscreen --theme light --speed 0.8\n"
               "  velox --frames 3000 --speed 0.9 --zoom 2 --save-picture ship.png\n"
               "  velox --frames 3000 --every 20 --record crossing.gif --save-readings t.csv\n"
               "\nExit status: 0 done, 1 a file could not be written, 2 a bad command line.\n"));
}

// A text from the command line as a message shows it: whole, unless it is long.
QString Quoted(const QString& text) {
    // Counted in UTF-16 units, as QString does. A cut text is at most 61 units long, the ellipsis
    // included.
    constexpr qsizetype kLongest = 60;
    if (text.size() <= kLongest) return text;
    // If the unit at index 59 opens a surrogate pair, its other half would be at index 60, beyond
    // the cut, so 59 units are kept instead.
    qsizetype cut = kLongest;
    if (text[cut - 1].isHighSurrogate()) --cut;  // a character is cut whole or not at all
    return text.left(cut) + QChar(0x2026);
}

// The unknown option name as the user typed it (--x, not -x): the argument that holds it.
QString AsTyped(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // What follows a bare -- is not an option, so an equal text there is not the culprit.
        if (argument == QLatin1String("--")) break;
        // Qt reports the name without its value, so the part before the equals sign is compared:
        // --sped=0.8 counts as --sped.
        const QString option = argument.section(QLatin1Char('='), 0, 0);
        if (option == QStringLiteral("--") + name || option == QStringLiteral("-") + name)
            return option;
    }
    // A letter among short options run together (-xv).
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1Char('-')) && !argument.startsWith(QLatin1String("--")) &&
            argument.contains(name))
            return argument.section(QLatin1Char('='), 0, 0);
    // Reached when no argument matches in either form; the message still needs a name to show.
    return QStringLiteral("-") + name;
}

// The usage error of a command line Qt could not split into options, if it is one.
std::optional<QString> ParseError(const QCommandLineParser& parser, const QStringList& arguments) {
    // Called after the parser has failed. The cases are tried from the most specific to Qt's own
    // wording, and each path returns a text, which is why the caller may dereference the result
    // unchecked. Unknown names come first because the later steps take the names to be known ones.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return CommandLine::tr("velox: unknown option '%1'")
            .arg(Quoted(AsTyped(unknown.first(), arguments)));
    // Qt takes the argument after such an option as its value, even one that begins with dashes,
    // so a value can be missing only at the very end. In "--speed --paused" the speed is
    // "--paused", which the range check refuses later.
    if (!arguments.isEmpty()) {
        const QString last = arguments.last();
        for (const ValueOption& option : kValueOptions) {
            if (last == QStringLiteral("--") + QLatin1String(option.name))
                return CommandLine::tr("velox: --%1 needs a value: %2")
                    .arg(QLatin1String(option.name), Translated(option.accepts));
        }
    }
    // With unknown names ruled out, a name with an equals sign that is not in the table belongs to
    // a flag, as in --paused=1.
    for (const QString& argument : arguments) {
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (argument.startsWith(QLatin1String("--")) && argument.contains(QLatin1Char('=')) &&
            !std::any_of(
                std::begin(kValueOptions), std::end(kValueOptions),
                [&](const ValueOption& o) { return name.mid(2) == QLatin1String(o.name); }))
            return CommandLine::tr("velox: %1 takes no value").arg(Quoted(name));
    }
    // The full stop goes because Usage continues the line with its pointer to the help.
    QString text = parser.errorText();
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return QStringLiteral("velox: ") + text;
}

}  // namespace

// The order of the stages matters: each one relies on what the earlier ones have settled, and the
// first that fails decides the message. A setup file is read on the way, since the speed and the
// number of steps come from it. If no stage picks another action, the initial ShowWindow stands.
CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     CommandLine::tr("Show the version and exit."));
    const QCommandLineOption paused(QStringLiteral("paused"),
                                    CommandLine::tr("Start with the animation paused."));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"),
                                        CommandLine::tr("Start full screen, zoomed to fit."));
    const QCommandLineOption readings(QStringLiteral("readings"),
                                      CommandLine::tr("Show the readings panel at start."));
    const QCommandLineOption blank(
        QStringLiteral("diagram-blank"),
        CommandLine::tr("Save the diagram as a worksheet: axes, ticks and worldlines without "
                        "the numbers."));
    const QCommandLineOption grid(
        QStringLiteral("diagram-grid"),
        CommandLine::tr("Save the diagram with the other frame's grid, ticks on its axes and "
                        "the hyperbolae of equal proper time, labelled."));
    const QCommandLineOption seen(
        QStringLiteral("seen"),
        CommandLine::tr("Add what an eye at the left parked clock sees to the saved and copied "
                        "readings."));
    // This list goes both to the parser and to HelpText, and its order is the order in the help. A
    // flag declared above but left out here would be unknown to both.
    const QList<QCommandLineOption> flags{help,     version, paused, fullScreen,
                                          readings, seen,    blank,  grid};
    parser.addOptions(flags);
    for (const ValueOption& option : kValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(option.name), Translated(option.help),
                                            QLatin1String(option.valueName)));

    // Qt skips the first argument as the program's name, which the caller has already removed.
    // ParseError gets the list without it, so that it looks at what the user typed and nothing
    // else.
    QStringList withProgram = arguments;
    withProgram.prepend(QStringLiteral("velox"));
    if (!parser.parse(withProgram)) return Usage(*ParseError(parser, arguments));
    if (!parser.positionalArguments().isEmpty())
        return Usage(CommandLine::tr("velox: unexpected argument '%1'")
                         .arg(Quoted(parser.positionalArguments().first())));

    CommandLine result;
    // Help comes before the version and before the values are checked: "--help --speed 9" prints
    // the help. A misspelt option has already been refused by then.
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::PrintHelp;
        result.text = HelpText(flags);
        return result;
    }
    if (parser.isSet(version)) {
        result.action = CommandLine::Action::PrintVersion;
        // The three literals are joined at compile time, so VELOX_VERSION has to be defined as a
        // string literal.
        result.text = QStringLiteral("Velox " VELOX_VERSION "\n");
        return result;
    }
    if (parser.isSet(QStringLiteral("check-lesson"))) {
        // Checking reads nothing else: another option would be silently ignored.
        if (arguments.size() != 2 && !(arguments.size() == 1 && arguments[0].contains(u'=')))
            return Usage(CommandLine::tr("velox: --check-lesson takes no other option"));
        result.lesson = parser.value(QStringLiteral("check-lesson"));
        if (result.lesson.isEmpty()) return Usage(Accepts(QStringLiteral("check-lesson")));
        result.action = CommandLine::Action::CheckLesson;
        return result;
    }
    // The parser gives an empty text both for an option left out and for one given as "--lesson=",
    // so isSet has to tell them apart.
    result.lesson = parser.value(QStringLiteral("lesson"));
    if (parser.isSet(QStringLiteral("lesson")) && result.lesson.isEmpty())
        return Usage(Accepts(QStringLiteral("lesson")));
    result.paused = parser.isSet(paused);
    result.fullScreen = parser.isSet(fullScreen);
    result.showReadings = parser.isSet(readings);
    result.seen = parser.isSet(seen);

    auto value = [&](const char* name) { return parser.value(QLatin1String(name)); };
    auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
    // Each option holds one value: a second would silently replace the first (a file asked
    // for and never written).
    for (const ValueOption& option : kValueOptions)
        if (parser.values(QLatin1String(option.name)).size() > 1)
            return Usage(CommandLine::tr("velox: --%1 is given more than once")
                             .arg(QLatin1String(option.name)));

    if (isSet("speed")) {
        // Tells a typed default from none at all: speed is 0.6 both for --speed 0.6 and without
        // the option.
        result.speedGiven = true;
        bool ok = false;
        result.speed = value("speed").toDouble(&ok);
        if (!ok || !(result.speed >= 0.01 && result.speed <= 0.999)) return Usage(Accepts("speed"));
    }
    if (isSet("pace")) {
        result.paceGiven = true;
        if (value("pace") == QLatin1String("max")) {
            result.pace = 0;
        } else if (const auto pace = WholeNumber(value("pace"), kSlowestPace, kFastestPace)) {
            result.pace = *pace;
        } else {
            return Usage(Accepts("pace"));
        }
    }
    if (isSet("zoom")) {
        // This is the limit for the zoom alone; together with the scene's size it is checked again
        // near the end, once both are known.
        const auto zoom = WholeNumber(value("zoom"), 1, kMaxZoom);
        if (!zoom) return Usage(Accepts("zoom"));
        result.zoom = *zoom;
        result.zoomGiven = true;
    }
    if (isSet("theme")) {
        // Dark is the initial value, so that word needs no assignment, only to be told from a
        // wrong one. The diagram's frame is read in the same way.
        if (value("theme") == QLatin1String("light")) {
            result.theme = Theme::Light;
        } else if (value("theme") != QLatin1String("dark")) {
            return Usage(Accepts("theme"));
        }
    }
    if (isSet("scene-frame")) {
        const auto frame = SceneFrameNamed(value("scene-frame").toStdString());
        if (!frame) return Usage(Accepts("scene-frame"));
        result.sceneFrame = *frame;
    }
    if (isSet("size")) {
        // Five digits let a size such as 10000x10 reach the range check, which refuses it. Without
        // a match the captured texts are empty and WholeNumber gives nullopt, so reading them
        // before hasMatch is asked does no harm.
        static const QRegularExpression kSize(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
        const QRegularExpressionMatch match = kSize.match(value("size"));
        const auto width = WholeNumber(match.captured(1), 1, kLargestSide);
        const auto height = WholeNumber(match.captured(2), 1, kLargestSide);
        if (!match.hasMatch() || !width || !height) return Usage(Accepts("size"));
        result.width = *width;
        result.height = *height;
    }
    // From here on an empty path means that the file is not wanted. The loop below therefore
    // refuses an option given with an empty name, which would otherwise pass for one left out.
    result.picturePath = value("save-picture");
    result.animationPath = value("record");
    result.readingsPath = value("save-readings");
    result.diagramPath = value("save-diagram");
    for (const char* file : {"save-picture", "record", "save-readings", "save-diagram"}) {
        if (isSet(file) && value(file).isEmpty()) return Usage(Accepts(file));
    }
    if (isSet("save-diagram")) {
        // The ending is read from the name's bytes, which need not be UTF-8. Standard output
        // ("-") gets the SVG.
        const QByteArray ending = EncodeFileName(result.diagramPath).right(4).toLower();
        // Four bytes are enough for either ending with its dot, and they are in lower case by now,
        // so "Crossing.SVG" is accepted.
        if (result.diagramPath != QLatin1String("-") && ending != ".svg" && ending != ".png")
            return Usage(Accepts("save-diagram"));
    }
    if (isSet("diagram-frame")) {
        if (!isSet("save-diagram"))
            return Usage(CommandLine::tr("velox: --diagram-frame applies to --save-diagram FILE"));
        if (value("diagram-frame") == QLatin1String("ship")) {
            result.diagramFrame = DiagramFrame::Ship;
        } else if (value("diagram-frame") != QLatin1String("parked")) {
            return Usage(Accepts("diagram-frame"));
        }
    }
    // Options that only shape the saved diagram are refused without one rather than ignored. Past
    // this point, a setup file implies that a diagram is to be written.
    for (const char* option :
         {"diagram-background", "diagram-blank", "diagram-setup", "diagram-grid"}) {
        if (isSet(option) && !isSet("save-diagram"))
            return Usage(CommandLine::tr("velox: --%1 applies to --save-diagram FILE")
                             .arg(QLatin1String(option)));
    }
    if (isSet("diagram-background")) {
        if (value("diagram-background") != QLatin1String("none"))
            return Usage(Accepts("diagram-background"));
        result.diagramTransparent = true;
    }
    if (isSet("diagram-setup")) {
        // The file supplies these three itself, so a second source on the command line would leave
        // it open which one counts.
        for (const char* option : {"speed", "frames", "diagram-frame"}) {
            if (isSet(option))
                return Usage(CommandLine::tr("velox: --%1 does not go with --diagram-setup, "
                                             "which gives it")
                                 .arg(QLatin1String(option)));
        }
        const QString path = value("diagram-setup");
        if (path.isEmpty()) return Usage(Accepts("diagram-setup"));
        const DiagramSetupResult read = ReadDiagramSetupFile(EncodeFileName(path).toStdString());
        if (!read.ok) {
            // The file's problem, not the command's: no pointer to --help.
            result.action = CommandLine::Action::UsageError;
            result.text = QStringLiteral("velox: ") +
                          QString::fromStdString(DiagramSetupErrorText(path.toStdString(), read));
            return result;
        }
        result.diagramSetup = read.setup;
        // The speed replaces the initial one here; the frame number is taken below, in the place
        // of --frames.
        result.speed = read.setup.speed;
        result.speedGiven = true;
    }
    result.diagramBlank = parser.isSet(blank);
    result.diagramGrid = parser.isSet(grid);
    const bool writesFiles =
        isSet("save-picture") || isSet("record") || isSet("save-readings") || isSet("save-diagram");
    // What decides is whether the option was given, not its number, so --frames 0 is valid and
    // writes the scene as it starts. A setup file counts as --frames, with its frame number as the
    // steps to run.
    if (isSet("frames") || result.diagramSetup) {
        const auto frames = result.diagramSetup ? std::optional(result.diagramSetup->frame)
                                                : WholeNumber(value("frames"), 0, kMostFrames);
        if (!frames) return Usage(Accepts("frames"));
        result.frames = *frames;
        if (!writesFiles)
            return Usage(
                CommandLine::tr("velox: --frames needs a file to write: --save-picture, --record, "
                                "--save-readings or --save-diagram"));
        result.action = CommandLine::Action::WriteFigures;
        if (isSet("lesson"))
            return Usage(
                CommandLine::tr("velox: --lesson runs in the window; it does not go "
                                "with --frames"));
    } else if (writesFiles || isSet("every")) {
        // Without a number of steps the window would open and the file asked for would not be
        // written.
        return Usage(
            CommandLine::tr("velox: files are written after --frames N steps; add "
                            "--frames"));
    }
    if (isSet("every")) {
        if (!isSet("record"))
            return Usage(CommandLine::tr("velox: --every applies to --record FILE.gif"));
        // The upper bound is at least 1, since with --frames 0 the range would be empty. --every 1
        // then passes here and the next check names the real reason, too few frames.
        const auto every = WholeNumber(value("every"), 1, std::max(result.frames, 1));
        if (!every) return Usage(Accepts("every"));
        result.every = *every;
    }
    // This also covers the initial --every of 4: with --frames 3 no step is a multiple of 4, and
    // the animation would get no picture.
    if (isSet("record") && result.frames < result.every)
        return Usage(CommandLine::tr("velox: --record needs --frames of at least --every (%1)")
                         .arg(result.every));
    const int longestSide = std::max(result.width, result.height);
    // The longer side decides: at 4096x100 a zoom of 2 gives 8192 and passes, while 3 gives 12288
    // and is refused with "1 to 2". The check holds for the window as well as for files.
    if (longestSide * result.zoom > kLargestShownSide)
        return Usage(CommandLine::tr("velox: --zoom accepts 1 to %1 at --size %2x%3")
                         .arg(std::max(1, kLargestShownSide / longestSide))
                         .arg(result.width)
                         .arg(result.height));
    // Comes last because it is handed the whole result, with the paths and numbers already
    // checked.
    if (result.action == CommandLine::Action::WriteFigures)
        if (const auto problem = OutputsProblem(result)) return Usage(*problem);
    return result;
}

}  // namespace velox
