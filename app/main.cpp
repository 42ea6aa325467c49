#include <QCoreApplication>
#include <cstdio>
#include <exception>

#include "command_line.h"
#include "display_probe.h"
#include "figure_run.h"
#include "file_name_bytes.h"
#include "lesson_lookup.h"
#include "main_form.h"
#include "message_limiter.h"
#include "output_file.h"
#include "standard_streams.h"
#include "temporary_files.h"
#include "translations.h"
#include "velox_application.h"
#include "window_options.h"

int main(int argc, char** argv) {
    // Before any file is opened: a closed standard stream's number is not handed to a file,
    // and neither the file size limit nor Ctrl+C end Velox with a file half written.
    velox::GuardStandardStreams();
    velox::GuardFileWrites();
    // The command line comes first: help, version, usage errors and figures need no display.
    QStringList arguments;
    // File names keep their bytes, UTF-8 or not.
    for (int i = 1; i < argc; ++i) arguments << velox::DecodeFileName(QByteArray(argv[i]));
    const velox::CommandLine commandLine = velox::ParseCommandLine(arguments);
    if (commandLine.action == velox::CommandLine::Action::PrintHelp ||
        commandLine.action == velox::CommandLine::Action::UsageError) {
        // Help and usage errors speak the user's language; only they need the translations, and
        // an application object without a display to hold them.
        QCoreApplication texts(argc, argv);
        const velox::Translations translations;
        return velox::RunWithoutWindow(velox::ParseCommandLine(arguments));
    }
    if (commandLine.action != velox::CommandLine::Action::ShowWindow)
        return velox::RunWithoutWindow(commandLine);

    // A lesson with a problem starts nothing: its problems are what the teacher needs to see.
    if (!commandLine.lesson.isEmpty()) {
        const QStringList problems = velox::LessonProblems(velox::FindLesson(commandLine.lesson));
        for (const QString& problem : problems) velox::PrintLine(stderr, problem);
        if (!problems.isEmpty()) return 1;
    }
    if (!velox::DisplayConfigured()) {
        std::fputs(
            "cannot open a display: none of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM "
            "is set\n",
            stderr);
        return 1;
    }
    velox::DisplayProbe display(argc, argv);
    if (!display.Problem().empty()) {
        std::fprintf(stderr, "cannot open a display: %s\n", display.Problem().c_str());
        return 1;
    }
    velox::LimitRepeatedMessages();
    velox::VeloxApplication app(argc, argv);
    const velox::Translations translations;
    display.Release();
    try {
        velox::TMainForm form;
        velox::ApplyWindowOptions(form, commandLine);
        form.show();
        app.exec();
    } catch (const std::exception& e) {
        velox::ShowException(e);
    }
    return 0;
}
