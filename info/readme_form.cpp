/*
 * Builds the ReadMe window, reads its text back and keeps Esc from closing it. The constructor
 * does all the setup: it fills Memo with one paragraph for each entry of ReadMeLines, then sizes
 * and centres the window. Text walks the same paragraphs later, so it includes what the user has
 * typed.
 */
#include "readme_form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "form_style.h"
#include "readme_text.h"

namespace velox {
namespace {

constexpr Qt::WindowFlags kSizeableFrame = Qt::Dialog | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                           Qt::WindowCloseButtonHint;

}  // namespace

TReadMeForm::TReadMeForm(QWidget* owner)
    : QDialog(owner, kSizeableFrame),
      Memo(new QPlainTextEdit(this)),
      StatusBar(new QStatusBar(this)) {
    // Both child widgets have this window as their parent, so Qt deletes them along with it.
    setWindowTitle(tr("ReadMe"));
    setFont(WindowFont());

    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setAccessibleName(tr("ReadMe text"));
    Memo->setFont(LargeFont());
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than the box is broken too, so nothing ever sticks out to the right.
    Memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(19);
    StatusBar->setSizeGripEnabled(true);
    // The status bar creates its size grip itself and has no accessor for it, so the grip is
    // looked up among its children.
    if (auto* grip = StatusBar->findChild<QSizeGrip*>())
        grip->setAccessibleName(tr("Resize the window"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo);
    layout->addWidget(StatusBar);

    for (const QString& line : ReadMeLines()) Memo->appendPlainText(line);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Puts the cursor and the view at the title, whatever position the appending left behind.
    Memo->moveCursor(QTextCursor::Start);

    resize(591, 382);
    // Must follow resize, because centring uses the window's present size.
    CentreOnScreen(*this, owner);
}

QString TReadMeForm::Text() const {
    QString text;
    // An empty box still has one empty block and so gives a single line break; "a" and "b" give
    // "a\nb\n".
    for (QTextBlock block = Memo->document()->begin(); block.isValid(); block = block.next()) {
        text += block.text();
        text += QLatin1Char('\n');
    }
    return text;
}

void TReadMeForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // QDialog would call reject() on Esc, so the key is marked as unhandled and kept from the
        // base class.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace velox
