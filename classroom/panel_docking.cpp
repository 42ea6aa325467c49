#include "panel_docking.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "docked_panel.h"
#include "scene_view.h"
#include "velox_settings.h"
#include "window_fit.h"

namespace velox {

namespace {

const QString kStateKey = QStringLiteral("panels/state");
// Bumped when the panels change so much that an old placement means nothing.
constexpr int kStateVersion = 1;
// A window system that never answers a resize does not hold the scene's size for long.
constexpr int kLongestHoldMs = 1000;

// The height a docked panel needs at width to show its body whole. A body that wraps its rows
// needs more at a narrow width than its size hint says; a scroll bar, once shown, narrows it.
int WholeHeight(const QDockWidget& panel, int width) {
    const int hint = panel.sizeHint().expandedTo(panel.minimumSizeHint()).height();
    const auto* scroll = qobject_cast<const QScrollArea*>(panel.widget());
    const QWidget* body = scroll != nullptr ? scroll->widget() : nullptr;
    if (body == nullptr || !body->hasHeightForWidth()) return hint;
    const int inner = width - scroll->verticalScrollBar()->sizeHint().width();
    return hint + std::max(0, body->heightForWidth(inner) - scroll->sizeHint().height());
}

}  // namespace

PanelDocking::PanelDocking(QMainWindow& window, SceneView& scene, const QList<DockedPanel*>& panels)
    : QObject(&window), window_(window), scene_(scene), panels_(panels) {
    setObjectName("PanelDocking");
    arranging_ = true;
    for (DockedPanel* panel : panels_) Track(panel);
    Restore();
    arranging_ = false;
    longestHold_.setSingleShot(true);
    longestHold_.setInterval(kLongestHoldMs);
    connect(&longestHold_, &QTimer::timeout, this, &PanelDocking::Settle);
    window_.installEventFilter(this);
}

void PanelDocking::Add(DockedPanel* panel) {
    arranging_ = true;
    panels_.append(panel);
    Track(panel);
    arranging_ = false;
}

void PanelDocking::Track(DockedPanel* panel) {
    if (window_.dockWidgetArea(panel) == Qt::NoDockWidgetArea)
        window_.addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->setFloating(false);
    panel->installEventFilter(this);
    connect(panel, &DockedPanel::Opening, this, [this, panel] {
        if (!arranging_ && window_.isVisible()) Opened(*panel);
    });
    connect(panel, &QDockWidget::visibilityChanged, this, [this, panel](bool visible) {
        if (!arranging_ && !visible) Closed(*panel);
    });
    auto userMoved = [this] {
        if (!arranging_ && window_.isVisible()) changed_ = true;
    };
    connect(panel, &QDockWidget::dockLocationChanged, this, userMoved);
    connect(panel, &QDockWidget::topLevelChanged, this, [this, panel, userMoved](bool floating) {
        userMoved();
        // Only once the window system has placed it can it be brought back onto the screen.
        if (floating)
            QTimer::singleShot(0, panel, [this, panel] { KeepOnScreen(*panel, window_); });
    });
}

void PanelDocking::Restore() {
    const auto settings = OpenSettings();
    const QByteArray state = settings->value(kStateKey).toByteArray();
    if (!state.isEmpty()) {
        // The remembered state also says which panels were open; nobody is to hear of that.
        std::vector<std::unique_ptr<QSignalBlocker>> quiet;
        for (DockedPanel* panel : panels_) quiet.push_back(std::make_unique<QSignalBlocker>(panel));
        window_.restoreState(state, kStateVersion);
    }
    // A placement remembered, not the panels' being open: Velox starts with the scene alone.
    for (QDockWidget* panel : panels_) panel->hide();
}

void PanelDocking::Save() {
    if (!changed_) return;
    const auto settings = OpenSettings();
    settings->setValue(kStateKey, window_.saveState(kStateVersion));
    settings->sync();
    changed_ = settings->status() != QSettings::NoError;
}

bool PanelDocking::Plain() const {
    // Until the full-screen state has been left (FullScreenChanged), what happens on the way out
    // (the panels' text back at its chosen size) belongs to full screen, not to a plain window.
    return !fullScreen_ && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

void PanelDocking::Opened(QDockWidget& panel) {
    if (panel.isFloating()) {
        KeepOnScreen(panel, window_);
        return;
    }
    if (fullScreen_) openedInFullScreen_.append(&panel);
    if (!Plain() || grown_.contains(&panel)) return;
    // What the dock area already holds: a panel beside the others shares their width and adds
    // its height below them.
    const Qt::DockWidgetArea area = window_.dockWidgetArea(&panel);
    const bool sideBySide = area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea;
    int alongside = 0;  // the others' extent across the scene
    int stacked = 0;    // their extent along the area, plus the separators between them
    const int separator =
        window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
    QList<QDockWidget*> others;
    for (QDockWidget* other : panels_) {
        if (other == &panel || other->isHidden() || other->isFloating() ||
            window_.dockWidgetArea(other) != area)
            continue;
        alongside = std::max(alongside, sideBySide ? other->height() : other->width());
        others.append(other);
    }
    // The panel gets the room it asks for both ways, so that it shows whole rather than scroll;
    // the screen may allow less (FitWindowToScreen).
    const QSize hint = panel.sizeHint().expandedTo(panel.minimumSizeHint());
    const int across = sideBySide ? hint.height() : hint.width();
    const int column = std::max(alongside, across);  // a side column's width once it is open
    const int along = sideBySide ? hint.width() : WholeHeight(panel, column);
    for (QDockWidget* other : std::as_const(others)) {
        const int length = sideBySide
                               ? other->sizeHint().expandedTo(other->minimumSizeHint()).width()
                               : WholeHeight(*other, column);
        stacked += length + separator;
    }
    const QWidget* central = window_.centralWidget();
    const int room = sideBySide ? central->width() : central->height();
    const int wider = alongside == 0 ? across + separator : std::max(0, across - alongside);
    const int longer = std::max(0, stacked + along - room);
    const QSize extra = sideBySide ? QSize(longer, wider) : QSize(wider, longer);
    if (extra == QSize(0, 0)) return;
    // A side panel's length makes the window taller than the scene, which keeps its height.
    const bool taller = !sideBySide && longer > 0;
    if (taller && scene_.KeptSceneHeight() == 0)
        scene_.KeepSceneHeight(scene_.SceneSize().height());
    // Qt shares a column among its panels by their old sizes; each is to get what it asks for.
    std::function<void()> share;
    if (!sideBySide && stacked > 0) {
        share = [this, area, column] {
            QList<QDockWidget*> shared;
            QList<int> heights;
            for (QDockWidget* other : std::as_const(panels_)) {
                if (other->isHidden() || other->isFloating() ||
                    window_.dockWidgetArea(other) != area)
                    continue;
                shared.append(other);
                heights.append(WholeHeight(*other, column));
            }
            window_.resizeDocks(shared, heights, Qt::Vertical);
        };
    }
    grown_.insert(&panel, Grow(extra, std::move(share), !taller));
}

void PanelDocking::Closed(QDockWidget& panel) {
    const QSize grown = grown_.value(&panel, QSize(0, 0));
    grown_.remove(&panel);
    if (grown == QSize(0, 0)) return;
    if (Plain()) {
        const QSize asked = QSize(0, 0) - grown;
        // A side panel gives back height from below the scene, not from the scene's area.
        const Qt::DockWidgetArea area = window_.dockWidgetArea(&panel);
        const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        const QSize given = Grow(asked, {}, !(beside && grown.height() > 0));
        // What a panel still open holds back for itself (a diagram wider than the readings it
        // was opened beside) is given back when it closes.
        const QSize heldBack = given - asked;
        if (heldBack != QSize(0, 0)) {
            for (auto it = grown_.begin(); it != grown_.end(); ++it) {
                if (it.key()->isHidden() || it.key()->isFloating()) continue;
                it.value() += heldBack;
                break;
            }
        }
    } else if (fullScreen_) {
        owedBack_ += grown;  // given back once the plain window is there again
    }
}

void PanelDocking::Refit(QDockWidget& panel) {
    const Qt::DockWidgetArea area = window_.dockWidgetArea(&panel);
    if (!Plain() || panel.isHidden() || panel.isFloating() ||
        (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea)) {
        Settle();
        return;
    }
    const QSize grown = grown_.value(&panel, QSize(0, 0));
    // Wider as its text asks; narrower only by what it was given.
    const int wanted = panel.sizeHint().width() - panel.width();
    const int width = panel.width();
    const int change = std::max(wanted, -grown.width());
    if (change == 0) {
        Settle();
        return;
    }
    const QSize added = Grow(QSize(change, 0), [this, &panel, width, change] {
        window_.resizeDocks({&panel}, {width + change}, Qt::Horizontal);
    });
    grown_.insert(&panel, grown + added);
}

QSize PanelDocking::Grow(QSize extra, std::function<void()> then, bool holdHeight) {
    Settle();
    // The window system resizes the window a moment later; till then the scene keeps its size
    // (else a passing layout would start the crossing afresh), and what needs the new room
    // waits for it. Where the window's height changes below the scene, the scene holds only its
    // width (its height is kept, SceneView::KeepSceneHeight), so that the window can change it.
    if (!holdHeight)
        scene_.setFixedWidth(scene_.width());
    else
        scene_.setFixedSize(scene_.size());
    holding_ = true;
    afterResize_ = std::move(then);
    const QSize grown = FitWindowToScreen(window_, window_.size() + extra);
    if (grown == QSize(0, 0))
        Settle();
    else
        longestHold_.start();
    return grown;
}

void PanelDocking::Settle() {
    if (!holding_) return;
    holding_ = false;
    longestHold_.stop();
    if (afterResize_) std::exchange(afterResize_, {})();
    // Once what came with the new size has been laid out.
    QTimer::singleShot(0, this, [this] {
        if (holding_) return;
        scene_.setMinimumSize(0, 0);
        scene_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The scene view takes its size in the window first: at the height it had before the
        // panels, a scene that follows the window again is the scene it was.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        ReleaseSceneHeight();
    });
}

void PanelDocking::ReleaseSceneHeight() {
    bool taller = owedBack_.height() > 0;
    for (const QSize& grown : std::as_const(grown_)) taller = taller || grown.height() > 0;
    if (!taller) scene_.KeepSceneHeight(0);
}

void PanelDocking::FullScreenChanged(bool fullScreen) {
    if (fullScreen == fullScreen_) return;
    fullScreen_ = fullScreen;
    arranging_ = true;
    if (fullScreen) {
        plainWidths_.clear();
        for (QDockWidget* panel : std::as_const(panels_))
            if (panel->isVisible() && !panel->isFloating())
                plainWidths_.insert(panel, panel->width());
        // Another window would open behind the full-screen one, or over the scene.
        for (QDockWidget* panel : panels_) {
            if (!panel->isFloating()) continue;
            floatedBeforeFullScreen_.append(panel);
            panel->setFloating(false);
        }
    } else {
        for (QDockWidget* panel : std::as_const(floatedBeforeFullScreen_)) panel->setFloating(true);
        floatedBeforeFullScreen_.clear();
        // The plain window comes back as it was before full screen, the room of the panels then
        // open included (ClassroomView); once it has, it gives back the room of those closed
        // since and makes room for those opened since.
        QTimer::singleShot(0, this, &PanelDocking::CatchUpAfterFullScreen);
    }
    arranging_ = false;
}

void PanelDocking::CatchUpAfterFullScreen() {
    if (!Plain()) return;
    // Full screen gave the panels a share of the screen; back in the plain window they have
    // the widths they had there, which leaves the scene its own.
    QList<QDockWidget*> kept;
    QList<int> widths;
    for (auto it = plainWidths_.cbegin(); it != plainWidths_.cend(); ++it) {
        const Qt::DockWidgetArea area = window_.dockWidgetArea(it.key());
        if (!it.key()->isVisible() || it.key()->isFloating() ||
            (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea))
            continue;
        kept.append(it.key());
        widths.append(it.value());
    }
    plainWidths_.clear();
    // The panels' text is back at its size, but a panel still asks for the room its larger
    // text needed until its body's sizes are asked for afresh.
    for (QDockWidget* panel : std::as_const(kept))
        if (panel->widget() != nullptr) panel->widget()->updateGeometry();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (!kept.isEmpty()) window_.resizeDocks(kept, widths, Qt::Horizontal);
    const QSize owed = std::exchange(owedBack_, QSize(0, 0));
    if (owed != QSize(0, 0)) Grow(QSize(0, 0) - owed, {}, owed.height() == 0);
    for (QDockWidget* panel : std::exchange(openedInFullScreen_, {}))
        if (panel->isVisible()) Opened(*panel);
}

bool PanelDocking::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Resize && holding_)
            QTimer::singleShot(0, this, &PanelDocking::Settle);
        if (event->type() == QEvent::WindowStateChange)
            FullScreenChanged(window_.isFullScreen());
        else if (event->type() == QEvent::Close)
            Save();
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FontChange) {
        auto* panel = static_cast<QDockWidget*>(watched);
        // The scene keeps its size while the panel's new text is laid out; then the window
        // makes room for it.
        if (Plain() && panel->isVisible() && !panel->isFloating()) {
            scene_.setFixedSize(scene_.size());
            holding_ = true;
            QTimer::singleShot(0, this, [this, panel] { Refit(*panel); });
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            window_.activateWindow();
            scene_.setFocus(Qt::OtherFocusReason);
            return true;
        }
        // The space bar ends Velox from the scene only. In a panel it belongs to the control
        // with the focus (a button presses with it); one that has no use for it, a slider, lets
        // it rise to the window, where it would end the program under the user's hands.
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velox
