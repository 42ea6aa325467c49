#pragma once

#include <QScrollArea>
#include <QScrollBar>

namespace velox {

// A panel's body scrolls where the window cannot give it its height (a small screen, large
// text), and otherwise asks for all of it.
class PanelScrollArea final : public QScrollArea {
  public:
    explicit PanelScrollArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The rows inside take the keyboard; the area itself is no stop of its own.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        const QSize body = widget() != nullptr ? widget()->sizeHint() : QSize();
        return body + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
    QSize minimumSizeHint() const override {
        const QSize body = widget() != nullptr ? widget()->minimumSizeHint() : QSize();
        return QSize(body.width() + verticalScrollBar()->sizeHint().width(),
                     4 * fontMetrics().height());
    }
};

}  // namespace velox
