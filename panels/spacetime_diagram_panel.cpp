#include "spacetime_diagram_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "diagram_file.h"

namespace velox {

namespace {

// The scene may step 200 or thousands of times a second; the diagram need not follow faster
// than the eye does.
constexpr int kRepaintIntervalMs = 25;
constexpr QSize kCanvasHint{360, 400};
constexpr QSize kCanvasMinimum{160, 140};

}  // namespace

class DiagramCanvas final : public QWidget {
  public:
    explicit DiagramCanvas(SpacetimeDiagramPanel& panel) : QWidget(&panel), panel_(panel) {
        setObjectName("SpacetimeDiagramCanvas");
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(kCanvasMinimum);
    }
    QSize sizeHint() const override { return kCanvasHint; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        panel_.PaintOn(painter, QRectF(rect()));
    }

  private:
    SpacetimeDiagramPanel& panel_;
};

SpacetimeDiagramPanel::SpacetimeDiagramPanel(QWidget* parent)
    : DockedPanel(tr("Spacetime diagram"), parent) {
    setObjectName("SpacetimeDiagram");
    toggleViewAction()->setText(tr("Spacetime &diagram"));
    toggleViewAction()->setShortcut(QKeySequence(Qt::Key_F3));

    frameGroup_ = new QActionGroup(this);
    parkedAction_ = new QAction(tr("Par&ked frame"), frameGroup_);
    parkedAction_->setObjectName("ParkedFrame");
    shipAction_ = new QAction(tr("S&hip frame"), frameGroup_);
    shipAction_->setObjectName("ShipFrame");
    for (QAction* action : {parkedAction_, shipAction_}) action->setCheckable(true);
    parkedAction_->setChecked(true);
    connect(frameGroup_, &QActionGroup::triggered, this, [this](QAction* chosen) {
        SetFrame(chosen == shipAction_ ? DiagramFrame::Ship : DiagramFrame::Parked);
    });

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(4, 2, 4, 2);
    for (QAction* action : {parkedAction_, shipAction_}) {
        auto* button = new QToolButton(body);
        button->setDefaultAction(action);  // checked with the action, from menu or panel alike
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        switchRow->addWidget(button);
    }
    switchRow->addStretch(1);
    column->addLayout(switchRow);
    canvas_ = new DiagramCanvas(*this);
    column->addWidget(canvas_, 1);
    setWidget(body);

    repaint_.setSingleShot(true);
    repaint_.setInterval(kRepaintIntervalMs);
    connect(&repaint_, &QTimer::timeout, canvas_, qOverload<>(&QWidget::update));
}

SpacetimeDiagramPanel* SpacetimeDiagramPanel::AddTo(QMainWindow& window) {
    auto* panel = new SpacetimeDiagramPanel(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->setFloating(true);
    panel->hide();
    window.installEventFilter(panel);
    return panel;
}

bool SpacetimeDiagramPanel::eventFilter(QObject* watched, QEvent* event) {
    // A floating panel is a window of its own and would outlive its owner's closing; a
    // minimised owner (a spontaneous hide) keeps it.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous() &&
        isFloating())
        hide();
    return QDockWidget::eventFilter(watched, event);
}

void SpacetimeDiagramPanel::SetFrame(DiagramFrame frame) {
    frame_ = frame;
    (frame == DiagramFrame::Ship ? shipAction_ : parkedAction_)->setChecked(true);
    if (isVisible()) canvas_->update();
}

QList<QAction*> SpacetimeDiagramPanel::FrameActions() const {
    return {parkedAction_, shipAction_};
}

const SpacetimeDiagram& SpacetimeDiagramPanel::Diagram() {
    if (!built_ || !(builtInput_ == input_) || builtFrame_ != frame_) {
        BuildDiagram(input_, frame_, diagram_);
        builtInput_ = input_;
        builtFrame_ = frame_;
        built_ = true;
    }
    return diagram_;
}

void SpacetimeDiagramPanel::ShowFrame(const DiagramInput& input) {
    if (input == input_) return;
    input_ = input;
    if (isVisible()) ScheduleRepaint();
}

void SpacetimeDiagramPanel::ScheduleRepaint() {
    if (!repaint_.isActive()) repaint_.start();
}

void SpacetimeDiagramPanel::PaintOn(QPainter& painter, const QRectF& area) {
    painter_.Paint(painter, area, Diagram(), DiagramFit::PresentReadable);
}

void SpacetimeDiagramPanel::showEvent(QShowEvent* event) {
    QDockWidget::showEvent(event);
    // A floating panel first appears beside the window rather than over the scene.
    if (!placed_ && isFloating() && parentWidget() != nullptr) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.topRight() + QPoint(8, 0));
        placed_ = true;
    }
}

void SpacetimeDiagramPanel::SaveAs(QWidget* dialogParent) {
    QString chosenFilter;
    const QString svgFilter = tr("SVG drawing (*.svg)");
    QString path = QFileDialog::getSaveFileName(dialogParent, tr("Save diagram"),
                                                QStringLiteral("spacetime.svg"),
                                                svgFilter + ";;" + tr("PNG image (*.png)"),
                                                &chosenFilter);
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("svg") && suffix != QLatin1String("png"))
        path += chosenFilter == svgFilter ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString error = SaveDiagram(path, input_, frame_);
    if (!error.isEmpty()) QMessageBox::warning(dialogParent, tr("Save diagram"), error);
}

}  // namespace velox
