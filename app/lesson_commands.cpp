/*
 * Ties lessons to the menus, the Lesson panel and the scene. Start checks a lesson and hands it to
 * the panel, whose signals come back as SetUp and Reveal for the step at hand. SetUp arranges the
 * window and keeps the readings of that moment in atSetup_; Reveal brings the scene to the
 * deciding place, at once or by letting it run with runningTo_ set until OnStep stops it. Both
 * ways end in Arrived, which gives the panel the marked readings, worked out from the present ones
 * and atSetup_.
 */
#include "lesson_commands.h"

#include <QAction>
#include <QFileDialog>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>

#include "frame_controls.h"
#include "lesson_lookup.h"
#include "lesson_panel.h"
#include "lesson_scene.h"
#include "lesson_session.h"
#include "lesson_stage.h"
#include "output_file.h"
#include "panel_docking.h"
#include "readings_panel.h"
#include "scene.h"
#include "spacetime_diagram_panel.h"
#include "timeline.h"

namespace velox {

LessonCommands::LessonCommands(QMainWindow& window, Scene& scene, Timeline& timeline, Window hooks,
                               FrameControls& frames, SpacetimeDiagramPanel& diagram,
                               QAction& clockReadings, PanelDocking& docking, QMenu& file,
                               QMenu& view, QMenu& help)
    : QObject(&window),
      window_(window),
      docking_(docking),
      scene_(scene),
      timeline_(timeline),
      hooks_(std::move(hooks)),
      frames_(frames),
      diagram_(diagram),
      clockReadings_(clockReadings) {
    // The panel is made when first wanted: until then the window is as it was without lessons.
    show_ = new QAction(tr("Less&on"), this);
    show_->setObjectName("LessonToggle");
    show_->setCheckable(true);
    show_->setShortcut(QKeySequence(Qt::Key_F5));
    // Connected to triggered, not toggled: setChecked emits only the latter, so the calls that
    // keep the tick in line with the panel do not come back here and change its visibility.
    connect(show_, &QAction::triggered, this, [this](bool checked) {
        EnsurePanel();
        panel_->setVisible(checked);
    });
    view.addAction(show_);

    // Before About, which stays last.
    auto* lessons = new QMenu(tr("&Lessons"), &help);
    const QList<QAction*> helpEntries = help.actions();
    // About must already be in the menu, since the last entry present is taken for it; in an empty
    // menu the null action appends.
    help.insertMenu(helpEntries.isEmpty() ? nullptr : helpEntries.back(), lessons);
    lessons->setObjectName("Lessons");
    for (const QString& name : BuiltInLessonNames()) {
        const FoundLesson found = FindLesson(name);
        // A built-in lesson that could not be read gets no entry; its title is needed just below.
        if (!found.read.lesson) continue;
        const QString title =
            QString::fromStdString(found.read.lesson->title.In(QLocale().name().toStdString()));
        QAction* start = lessons->addAction(title);
        start->setObjectName(QStringLiteral("Lesson-") + name);
        connect(start, &QAction::triggered, this, [this, name] { StartBuiltIn(name); });
    }

    saveAnswers_ = new QAction(tr("Save a&nswers\u2026"), this);
    saveAnswers_->setObjectName("SaveAnswers");
    saveAnswers_->setEnabled(false);
    connect(saveAnswers_, &QAction::triggered, this, &LessonCommands::SaveAnswersClick);
    // Before the separator above Exit.
    const QList<QAction*> entries = file.actions();
    // Counts on the file menu already ending in a separator and Exit: with 5 entries the new one
    // goes before index 3, the separator. With fewer than two it is appended.
    file.insertAction(entries.size() >= 2 ? entries[entries.size() - 2] : nullptr, saveAnswers_);
}

void LessonCommands::EnsurePanel() {
    if (panel_ != nullptr) return;
    panel_ = new LessonPanel(&window_);
    panel_->hide();
    docking_.Add(panel_);
    connect(panel_, &LessonPanel::SetUpRequested, this, &LessonCommands::SetUp);
    connect(panel_, &LessonPanel::RevealRequested, this, &LessonCommands::Reveal);
    // The panel's own visibility is asked, not the signal's argument, which is also false when
    // another tab covers the panel.
    connect(panel_, &QDockWidget::visibilityChanged, show_, [this] {
        // Hidden with the window (minimised), the panel is still the user's choice.
        if (window_.isVisible()) show_->setChecked(panel_->isVisible());
    });
}

bool LessonCommands::Start(const QString& nameOrFile) {
    const FoundLesson found = FindLesson(nameOrFile);
    // Checked before the panel is touched, so that a refused lesson leaves the one in progress
    // alone.
    const QStringList problems = LessonProblems(found);
    if (!problems.isEmpty()) {
        QMessageBox::warning(&window_, tr("Lesson"),
                             tr("The lesson cannot be started:") + QLatin1Char('\n') +
                                 problems.join(QLatin1Char('\n')));
        return false;
    }
    EnsurePanel();
    panel_->show();
    // Set here as well because the visibilityChanged handler does nothing while the window itself
    // is not visible.
    show_->setChecked(true);
    // An empty problem list is taken to mean that the lesson was read; the optional is not tested
    // again.
    panel_->Start(*found.read.lesson);
    saveAnswers_->setEnabled(true);
    return true;
}

void LessonCommands::StartBuiltIn(const QString& name) {
    // The message box of a problem must not open inside a step.
    frames_.OutsideStep([this, name] { Start(name); });
}

void LessonCommands::SetUp(const LessonStep& step) {
    // A reveal still running for an earlier step is dropped, or OnStep would later pause the scene
    // and report an arrival in the new step.
    runningTo_.reset();
    const LessonSetup& setup = step.setup;
    // A setting the step leaves out stays as the user has it. A panel list, though, is complete:
    // one naming just Readings hides the diagram, and an empty one hides both.
    if (setup.panels) {
        const auto wants = [&](SetupPanel panel) {
            return std::find(setup.panels->begin(), setup.panels->end(), panel) !=
                   setup.panels->end();
        };
        frames_.Panel()->setVisible(wants(SetupPanel::Readings));
        diagram_.setVisible(wants(SetupPanel::Diagram));
    }
    // Triggering flips the action and runs its handlers, so it is done only when the state differs
    // from the one wanted.
    if (setup.dialReadings && clockReadings_.isChecked() != *setup.dialReadings)
        clockReadings_.trigger();
    if (setup.diagramFrame)
        diagram_.SetFrame(*setup.diagramFrame == LessonDiagramFrame::Ship ? DiagramFrame::Ship
                                                                          : DiagramFrame::Parked);
    if (!setup.pausedAt) {
        if (setup.speed) frames_.RequestSpeed(*setup.speed);
        atSetup_ = ReadingsOf(scene_);
        return;
    }
    hooks_.setPaused(true);
    // The setup is captured by value, as the work may run after this call has returned and step is
    // gone.
    frames_.OutsideStep([this, setup] {
        const bool reached = StageSetup(scene_, timeline_, setup);
        hooks_.present();
        // Read after staging, so that the baseline belongs to the place really reached, also when
        // the crossing ended too early.
        atSetup_ = ReadingsOf(scene_);
        if (!reached)
            panel_->ShowSceneProblem(
                tr("This window's crossing does not reach the step's moment; the scene shows "
                   "where the crossing ended."));
    });
}

void LessonCommands::Reveal(const LessonStep& step) {
    if (!step.reveal.at) {
        frames_.OutsideStep([this] { Arrived(); });
        return;
    }
    const LessonPlace place = *step.reveal.at;
    if (step.reveal.stepFrames) {
        hooks_.setPaused(true);
        frames_.OutsideStep([this, place] {
            StageReveal(scene_, timeline_, place);
            hooks_.present();
            Arrived();
        });
        return;
    }
    // The class watches the scene run there; OnStep stops it.
    runningTo_ = place;
    // Unpaused last: runningTo_ is already set when OnStep sees the first step.
    hooks_.setPaused(false);
}

void LessonCommands::OnStep() {
    if (!runningTo_ || !scene_.Shown.Valid) return;
    // A place holds a frame or a moment; the moment is read only when there is no frame, so one of
    // them must be set.
    const bool there = runningTo_->frame ? scene_.Shown.Frame == *runningTo_->frame
                                         : SceneShowsMoment(scene_, *runningTo_->moment);
    // A restart ends the wait too: if frame 900 is wanted and the ship restarts after 700, the
    // reveal stops there instead of running on through further crossings.
    if (!there && !scene_.Shown.ShipRestarted) return;
    runningTo_.reset();
    hooks_.setPaused(true);
    Arrived();
}

// Uses the session's current step at the time of arrival; without a panel or a session there is
// nothing to show.
void LessonCommands::Arrived() {
    if (panel_ == nullptr) return;
    const LessonSession* session = panel_->Session();
    if (session == nullptr) return;
    panel_->ShowReveal(DecidingReadings(session->Step()));
}

QString LessonCommands::DecidingReadings(const LessonStep& step) const {
    const Readings now = ReadingsOf(scene_);
    QStringList lines;
    for (LessonReading reading : step.reveal.marked) {
        const double value = LessonReadingValue(reading, now, atSetup_);
        const std::string_view unitName = LessonReadingUnit(reading);
        const QString unit = QString::fromUtf8(unitName.data(), unitName.size());
        // Six significant digits in the user's number format; trimming removes the space left by
        // an empty unit, so "1.25 " ends as "1.25".
        lines << QStringLiteral("%1 = %2 %3")
                     .arg(QString::fromUtf8(ReadingName(reading).data(),
                                            ReadingName(reading).size()),
                          QLocale().toString(value, 'g', 6), unit)
                     .trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

QString LessonCommands::SaveAnswersTo(const QString& path) {
    const LessonSession* session = panel_ != nullptr ? panel_->Session() : nullptr;
    if (session == nullptr) return tr("No lesson has been taken.");
    OutputFile file(path);
    if (!WriteWholeFile(file, QByteArray::fromStdString(LessonAnswersCsv(*session))))
        return file.WindowMessage();
    return {};
}

// The whole exchange waits for the end of the step, since both the file dialog and the warning are
// modal.
void LessonCommands::SaveAnswersClick() {
    frames_.OutsideStep([this] {
        const QString path = QFileDialog::getSaveFileName(
            &window_, tr("Save answers"), QStringLiteral("answers.csv"), tr("Answers (*.csv)"));
        if (path.isEmpty()) return;
        const QString problem = SaveAnswersTo(path);
        if (!problem.isEmpty()) QMessageBox::warning(&window_, tr("Save answers"), problem);
    });
}

}  // namespace velox
