#include "clock_face_labels.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "readings.h"
#include "scene.h"
#include "scene_view.h"

namespace velox {

namespace {

// Scene pixels: the moving clocks' text fits in the gap above the pulses' track; the parked
// clocks' in the strip below their faces.
constexpr int kMovingTextPixels = 10;
constexpr int kParkedTextPixels = 9;
constexpr int kGap = 2;

QFont TextFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixels));
    return font;
}

// The box of text centred on x (view pixels) with its top at top.
QRect Centred(const QFontMetrics& metrics, const QString& text, int x, int top) {
    const int width = metrics.horizontalAdvance(text) + 2;
    return QRect(x - width / 2, top, width, metrics.height());
}

}  // namespace

ClockFaceLabels::ClockFaceLabels(const Scene& scene, SceneView& view)
    : QWidget(&view), scene_(scene), view_(view) {
    setObjectName("ClockFaceLabels");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    labels_[0].parked = labels_[1].parked = true;
    setGeometry(view.rect());
    view.installEventFilter(this);
}

void ClockFaceLabels::Follow() {
    const double scale = view_.Scale();
    // Whole zooms give whole numbers; a fractional fit rounds.
    auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    parkedFont_ = TextFont(scaled(kParkedTextPixels));
    movingFont_ = TextFont(scaled(kMovingTextPixels));
    const QFontMetrics parked(parkedFont_);
    const QFontMetrics moving(movingFont_);

    QLocale here;
    here.setNumberOptions(QLocale::OmitGroupSeparator);
    const Readings r = ReadingsOf(scene_);
    //: Under a parked clock in the scene: its time in nanoseconds.
    const QString parkedText = tr("t = %1 ns").arg(here.toString(r.parked_clock, 'f', 3));
    //: Under a moving clock in the scene: its proper time in nanoseconds.
    const QString rearText = tr("t\u2032 = %1 ns").arg(here.toString(r.rear_clock, 'f', 3));
    const QString frontText = tr("t\u2032 = %1 ns").arg(here.toString(r.front_clock, 'f', 3));

    const int parkedTop = view_.ToWidget(0, scene_.LowerY + scene_.ClockRadius + 1).y();
    const int movingTop = view_.ToWidget(0, scene_.UpperY + scene_.UpperHalfHeight + kGap).y();
    auto x = [this](int sceneX) { return view_.ToWidget(sceneX, 0).x(); };
    std::array<Label, 4> next = labels_;
    next[0].text = parkedText;
    next[0].box = Centred(parked, parkedText, x(scene_.StationaryX), parkedTop);
    next[1].text = parkedText;
    next[1].box =
        Centred(parked, parkedText, x(scene_.StationaryX + scene_.ClockSpacing), parkedTop);
    next[2].text = rearText;
    next[2].box = Centred(moving, rearText, x(scene_.MovingLeft.CenterX), movingTop);
    next[3].text = frontText;
    next[3].box = Centred(moving, frontText, x(scene_.MovingRight.CenterX), movingTop);
    // At high speeds the faces are a few pixels apart: the rear's text then ends left of the
    // point between the clocks and the front's starts right of it.
    const int gap = scaled(kGap);
    if (next[2].box.right() + gap >= next[3].box.left()) {
        const int middle = (next[2].box.center().x() + next[3].box.center().x()) / 2;
        next[2].box.moveRight(middle - gap);
        next[3].box.moveLeft(middle + gap);
    }

    const bool recoloured = view_.ShownTheme() != theme_;
    theme_ = view_.ShownTheme();
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (!recoloured && next[i].text == labels_[i].text && next[i].box == labels_[i].box)
            continue;
        update(labels_[i].box.united(next[i].box));
        labels_[i] = next[i];
    }
}

void ClockFaceLabels::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(QColor::fromRgb(ShownColor(kWhite, theme_)));
    for (const Label& label : labels_) {
        if (!event->rect().intersects(label.box)) continue;
        painter.setFont(label.parked ? parkedFont_ : movingFont_);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
}

bool ClockFaceLabels::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Resize) setGeometry(view_.rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace velox
