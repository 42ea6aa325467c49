// The main window's menus and status bar: its commands, where they sit, and what a screen
// reader calls each part.
#include <QLabel>
#include <QMenuBar>
#include <QSizeGrip>
#include <QStatusBar>

#include "classroom_view.h"
#include "copyright.h"
#include "elided_label.h"
#include "frame_controls.h"
#include "idle_driver.h"
#include "main_form.h"
#include "menu_bar_focus.h"
#include "pace_limits.h"
#include "scene_view.h"
#include "spacetime_diagram_panel.h"

namespace velox {

namespace {

// A fixed width keeps the hint panel beside it from shifting when SetSpeedText puts in a longer or
// shorter text.
constexpr int kSpeedPanelWidth = 150;

}  // namespace

// Runs before CreateMenus, which adds these actions to the menus. The window is their parent and
// owns them. The handlers that open a dialog put themselves off while an animation step is
// running, so an action may be triggered at any time.
void TMainForm::CreateActions() {
    exitAction_ = new QAction(tr("&Exit"), this);
    exitAction_->setObjectName("Exit");
    exitAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exitAction_, &QAction::triggered, this, &TMainForm::ExitClick);

    readmeAction_ = new QAction(tr("&Readme"), this);
    readmeAction_->setObjectName("Readme");
    connect(readmeAction_, &QAction::triggered, this, &TMainForm::ReadmeClick);

    saveDiagramAction_ = new QAction(tr("Save &diagram\u2026"), this);
    saveDiagramAction_->setObjectName("SaveDiagram");
    connect(saveDiagramAction_, &QAction::triggered, this, &TMainForm::SaveDiagramClick);

    keysAction_ = new QAction(tr("&Keys and panels"), this);
    keysAction_->setObjectName("KeysAndPanels");
    keysAction_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(keysAction_, &QAction::triggered, this, &TMainForm::KeysClick);

    aboutAction_ = new QAction(tr("&About"), this);
    aboutAction_->setObjectName("About");
    connect(aboutAction_, &QAction::triggered, this, &TMainForm::AboutClick);
}

// The pace entry has no text until FormCreate calls SetPace, whose ShowPace writes it and enables
// or disables Slower and Faster. The handlers read idle_ only when triggered, since FormCreate
// makes it later than this.
void TMainForm::CreateViewActions() {
    paceAction_ = new QAction(this);
    paceAction_->setEnabled(false);

    // None of these shortcuts is a key of the scene: speed keys, Esc and space stay with it.
    slowerAction_ = new QAction(tr("&Slower"), this);
    slowerAction_->setObjectName("Slower");
    slowerAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(slowerAction_, &QAction::triggered, this, [this] {
        const int pace = idle_->FramesPerSecond();
        // From unpaced, the first press drops to kFastestPace. Otherwise the integer division
        // rounds down, so 15 becomes 7 and Faster then gives 14; SetPace clamps the result to the
        // slowest pace.
        SetPace(pace == FramePacer::kAsFastAsPossible ? kFastestPace : pace / 2);
    });

    fasterAction_ = new QAction(tr("&Faster"), this);
    fasterAction_->setObjectName("Faster");
    fasterAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // ShowPace disables Faster while unpaced, so kAsFastAsPossible is not doubled as if it were a
    // rate.
    connect(fasterAction_, &QAction::triggered, this,
            [this] { SetPace(idle_->FramesPerSecond() * 2); });

    // "A", not "p": "p" is the access key of Pause in the same menu.
    fastestAction_ = new QAction(tr("&As fast as possible"), this);
    fastestAction_->setObjectName("AsFastAsPossible");
    fastestAction_->setCheckable(true);
    // Must be triggered, not toggled: ShowPace also sets this check mark. With toggled, pressing
    // Slower while unpaced would clear the mark, and that would replace kFastestPace with
    // kDefaultPace.
    connect(fastestAction_, &QAction::triggered, this, [this](bool checked) {
        SetPace(checked ? FramePacer::kAsFastAsPossible : kDefaultPace);
    });

    shipFrameAction_ = new QAction(tr("Scene in the sh&ip's frame"), this);
    shipFrameAction_->setObjectName("SceneShipFrame");
    shipFrameAction_->setCheckable(true);
    shipFrameAction_->setShortcut(QKeySequence(Qt::Key_F7));
    shipFrameAction_->setStatusTip(
        tr("Draw the crossing as the ship measures it: the ship at rest, the parked clocks "
           "passing"));
    // SetSceneFrame sets this check mark too, which emits toggled again; the nested call returns
    // at once because sceneFrame_ already holds the new frame.
    connect(shipFrameAction_, &QAction::toggled, this, [this](bool ship) {
        SetSceneFrame(ship ? SceneFrame::Ship : SceneFrame::Parked);
    });

    pauseAction_ = new QAction(tr("&Pause"), this);
    pauseAction_->setObjectName("Pause");
    pauseAction_->setCheckable(true);
    pauseAction_->setShortcut(QKeySequence(Qt::Key_Pause));
    // Frame controls, lessons and diagram setups pause by calling setChecked on this action, which
    // emits toggled but not triggered. Setting the state it already has emits nothing, so
    // SetPaused does not run again.
    connect(pauseAction_, &QAction::toggled, this, &TMainForm::SetPaused);
}

// Needs the actions, the frame controls and the diagram panel to exist. CreateRoomAids and
// FormCreate later find the File and Help menus by object name and dereference the result, so
// those names must stay as they are.
void TMainForm::CreateMenus() {
    new MenuBarFocus(*menuBar(), *view_);
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName("File1");
    file->addAction(saveDiagramAction_);
    // This separator and Exit must stay the last two entries: CreateRoomAids inserts the diagram
    // setup commands before the second to last. With the three entries added here, that is index
    // 1, this separator.
    file->addSeparator();
    file->addAction(exitAction_);

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName("Edit");
    edit->addAction(frameControls_->CopyAction());

    QMenu* view = viewMenu_ = menuBar()->addMenu(tr("&View"));
    view->setObjectName("View");
    view->addAction(paceAction_);
    view->addSeparator();
    view->addAction(slowerAction_);
    view->addAction(fasterAction_);
    view->addAction(fastestAction_);
    view->addSeparator();
    view->addAction(pauseAction_);
    view->addAction(frameControls_->PanelAction());
    view->addSeparator();
    view->addAction(shipFrameAction_);
    view->addSeparator();
    view->addAction(diagram_->toggleViewAction());
    view->addAction(diagram_->LargeAction());
    view->addActions(diagram_->FrameActions());
    classroom_ = new ClassroomView(*this, *view_, *view);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName("Help");
    help->addAction(readmeAction_);
    help->addAction(keysAction_);
    help->addAction(aboutAction_);
}

void TMainForm::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar");
    // The constructor adds the same constant to the window's first height, so the scene gets its
    // full 279 pixels.
    bar->setFixedHeight(kStatusBarHeight);
    bar->setSizeGripEnabled(true);

    speedPanel_ = new QLabel(bar);
    speedPanel_->setObjectName("Panel0");
    speedPanel_->setFixedWidth(kSpeedPanelWidth);
    bar->addWidget(speedPanel_);

    hintPanel_ = new ElidedLabel(bar);
    // Shown until TimerTimer replaces it with the key hint, once, after 3000 ms.
    hintPanel_->SetText(QString::fromUtf8(kCopyrightNotice));
    hintPanel_->setObjectName("Panel1");
    // The hint is wider than a small window; it is cut short rather than holding the window wide.
    hintPanel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(hintPanel_, 1);

    // What a screen reader speaks; the scene's description follows the speed (SetSpeedText).
    bar->setAccessibleName(tr("Status bar"));
    speedPanel_->setAccessibleName(tr("Relative velocity"));
    speedPanel_->setAccessibleDescription(
        tr("The ship's speed as a fraction of the speed of light"));
    hintPanel_->setAccessibleName(tr("Messages"));
    // QStatusBar makes the grip itself, so it is looked up by type, and skipped if there is none.
    if (auto* grip = bar->findChild<QSizeGrip*>()) grip->setAccessibleName(tr("Resize the window"));
    view_->setAccessibleName(tr("Relativity scene"));
}

}  // namespace velox
