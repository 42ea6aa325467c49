/*
 * Draws a label's text cut to fit at paint time; the label itself keeps the whole text, so
 * widening it brings back what was cut.
 */
#include "elided_label.h"

#include <QPainter>
#include <QStyle>

namespace velox {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Markup is shown as typed, and eliding cannot cut through a tag.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetText(const QString& text) {
    setText(text);
    setToolTip(text);
    setAccessibleDescription(text);
}

QString ElidedLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

}  // namespace velox
