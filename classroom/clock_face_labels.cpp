/*
 * Draws the clocks' readings as text over the scene view. Follow works out texts, fonts and boxes
 * for the current frame, scale and theme, keeps them in members and requests updates; paintEvent
 * later draws from that kept state alone. An event filter on the view keeps the overlay the same
 * size as the view.
 */
#include "clock_face_labels.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "clock_labels.h"
#include "qt_wording.h"
#include "readings.h"
#include "scene.h"
#include "scene_view.h"

namespace velox {

namespace {

// The size is in pixels, not points, so the text scales with the picture and not with the screen's
// resolution.
QFont TextFont(int pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

ClockFaceLabels::ClockFaceLabels(const Scene& scene, SceneView& view)
    : QWidget(&view), scene_(scene), view_(view) {
    setObjectName("ClockFaceLabels");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Set once here: Follow starts from a copy of labels_, so these flags carry over and keep
    // choosing the font.
    labels_[0].parked = labels_[1].parked = true;
    setGeometry(view.rect());
    view.installEventFilter(this);
}

void ClockFaceLabels::Follow() {
    const bool blocks = view_.FractionalFit();
    const int zoom = view_.Zoom();
    // At a whole zoom the scale is that zoom, and the rounded size its exact multiple.
    parkedFont_ = TextFont(ClockLabelFontPixels(true, view_.Scale()));
    movingFont_ = TextFont(ClockLabelFontPixels(false, view_.Scale()));
    const QFontMetrics parked(parkedFont_);
    const QFontMetrics moving(movingFont_);

    const std::array<std::string, kClockLabelCount> texts =
        ClockLabelTexts(ReadingsIn(scene_, frame_), QtWording());
    std::array<Label, 4> next = labels_;
    std::array<int, kClockLabelCount> advances{};
    for (std::size_t i = 0; i < next.size(); ++i) {
        next[i].text = ToQString(texts[i]);
        advances[i] = (next[i].parked ? parked : moving).horizontalAdvance(next[i].text);
    }
    const ClockCentres centres = ClockCentresIn(scene_, frame_);
    // A fractional fit has no single whole factor to place by, so the view's blocks take the
    // zoom's place.
    const std::array<ClockLabelBox, kClockLabelCount> boxes =
        blocks ? PlaceClockLabels(scene_, centres, view_.Blocks(), advances, parked.height(),
                                  moving.height())
               : PlaceClockLabels(scene_, centres, zoom, advances, parked.height(),
                                  moving.height());
    for (std::size_t i = 0; i < next.size(); ++i)
        next[i].box = QRect(boxes[i].left, boxes[i].top, boxes[i].width, boxes[i].height);

    // A new theme changes neither text nor box, so the comparison below would miss it.
    const bool recoloured = view_.ShownTheme() != theme_;
    theme_ = view_.ShownTheme();
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (!recoloured && next[i].text == labels_[i].text && next[i].box == labels_[i].box)
            continue;
        // The old box is included so that text which moved or shrank is erased: from x 10..49 to
        // 30..69, 10..69 is repainted. update only schedules the paint, so storing the label
        // afterwards is in time.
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
