#include "about_form.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QUrl>
#include <array>

#include "accessible_role.h"
#include "app_cursor.h"
#include "app_icon.h"
#include "application_title.h"
#include "form_style.h"
#include "version_info_reader.h"

namespace velox {
namespace {

constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

const QColor kLinkBlue(0, 0, 255);
const QColor kVisitedPurple(128, 0, 128);

void SetTextColor(QLabel& label, const QColor& color) {
    QPalette palette = label.palette();
    palette.setColor(label.foregroundRole(), color);
    label.setPalette(palette);
}

QLabel* NewLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The texts come from the program file; none of them is markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The description the program file carries, in English there; the user reads it translated.
[[maybe_unused]] constexpr const char* kDescriptionSource = QT_TRANSLATE_NOOP(
    "velox::TAboutForm",
    "Special Relativity Demonstration.  This program uses the Lorentz transformations to "
    "calculate the position, shape and time of clocks that travel relative to a fixed "
    "reference frame.");

// The running program's own image. Its path may by now name another file, or none (a program
// updated or removed while it runs); /proc/self/exe still reaches the image that runs.
QString RunningProgramImage() {
    const QString self = QStringLiteral("/proc/self/exe");
    return QFile::exists(self) ? self : QCoreApplication::applicationFilePath();
}

}  // namespace

TAboutForm::TAboutForm(QWidget* owner) : TAboutForm(owner, RunningProgramImage()) {}

TAboutForm::TAboutForm(QWidget* owner, const QString& versionFile) : QDialog(owner, kDialogFrame) {
    BuildLayout();
    FormCreate(versionFile);
}

void TAboutForm::BuildLayout() {
    setWindowTitle(tr("About"));
    setFont(WindowFont());
    setFixedSize(321, 247);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 305, 201);
    // A sunken box one pixel wide draws a lowered outer and a raised inner bevel.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);

    ProgramIcon = NewLabel(Panel1, "ProgramIcon", QRect(10, 19, 32, 32), QString());
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(AppIconPixmap());
    SetAccessibleRole(*ProgramIcon, QAccessible::Graphic);
    ProgramIcon->setAccessibleName(tr("Velox icon"));

    ProgramName = NewLabel(Panel1, "ProgramName", QRect(88, 16, 211, 16),
                           tr("Program Name supplied at run-time"));
    ProgramName->setFont(LargeFont());
    Version =
        NewLabel(Panel1, "Version", QRect(88, 41, 129, 13), tr("Version supplied at run-time"));
    Copyright =
        NewLabel(Panel1, "Copyright", QRect(8, 65, 138, 13), tr("Copyright supplied at run-time"));
    // These three fit their texts, the design texts included, from where they stand.
    for (QLabel* label : {ProgramName, Version, Copyright}) label->adjustSize();
    Description = NewLabel(Panel1, "Description", QRect(8, 90, 289, 49),
                           tr("Description supplied at run-time"));
    Description->setWordWrap(true);

    Bevel = new QFrame(Panel1);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setGeometry(28, 147, 250, 2);
    Bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    StaticText1 =
        NewLabel(Panel1, "StaticText1", QRect(8, 159, 289, 17), tr("Visit the Quillon Home Page"));
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    URLLabel = NewLabel(Panel1, "URLLabel", QRect(8, 176, 289, 13), tr("URL supplied at run-time"));
    URLLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    URLLabel->setWordWrap(true);
    URLLabel->setAutoFillBackground(true);
    URLLabel->setBackgroundRole(QPalette::Button);
    // Otherwise the text would follow the background and take the button-text colour.
    URLLabel->setForegroundRole(QPalette::WindowText);
    QFont linkFont = WindowFont();
    linkFont.setUnderline(true);
    URLLabel->setFont(linkFont);
    URLLabel->setCursor(Qt::PointingHandCursor);
    URLLabel->installEventFilter(this);
    // A link a screen reader names as one, reached with Tab and followed with Enter or space.
    SetAccessibleRole(*URLLabel, QAccessible::Link);
    URLLabel->setAccessibleDescription(tr("The program's home page; opens in the web browser"));
    URLLabel->setFocusPolicy(Qt::TabFocus);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(123, 218, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutForm::OKButtonClick);
    // The window opens with OK holding the keyboard, so that Enter presses it; Tab goes on to the
    // link. Left to Qt, the first widget made (the link) would take the focus and the Enter.
    setTabOrder(OKButton, URLLabel);
    OKButton->setFocus();

    CentreOnScreen(*this, parentWidget());
}

void TAboutForm::FormCreate(const QString& versionFile) {
    SavedCursor = ApplicationCursor();
    SetTextColor(*URLLabel, kLinkBlue);
    //: %1 is the program's name, "Velox".
    setWindowTitle(tr("About %1").arg(ApplicationTitle(QCoreApplication::applicationFilePath())));

    const std::optional<VersionInfo> info =
        VersionInfo::ReadFromFile(QFile::encodeName(versionFile).toStdString());
    if (!info) return;

    struct Lookup {
        const char* keyPath;
        QLabel* label;
        QString prefix;
        bool sizesItself;
    };
    const std::array<Lookup, 5> lookups{{
        {"\\StringFileInfo\\040904E4\\OriginalFilename", ProgramName, {}, true},
        {"\\StringFileInfo\\040904E4\\FileVersion", Version, tr("Version: "), true},
        {"\\StringFileInfo\\040904E4\\LegalCopyright", Copyright, {}, true},
        {"\\StringFileInfo\\040904E4\\FileDescription", Description, {}, false},
        {"\\StringFileInfo\\040904E4\\URL", URLLabel, {}, false},
    }};
    for (const Lookup& lookup : lookups) {
        const std::optional<std::string> value = info->Query(lookup.keyPath);
        // A missing key ends the lookups as a failed read would: what was filled stays, and the
        // link keeps no address rather than opening a label's design text.
        if (!value) return;
        // A text the translations know (the description) shows in the user's language.
        const QString text = lookup.label == Description
                                 ? QCoreApplication::translate("velox::TAboutForm", value->c_str())
                                 : QString::fromStdString(*value);
        lookup.label->setText(lookup.prefix + text);
        if (lookup.sizesItself) lookup.label->adjustSize();
    }
    FLinkAddress = URLLabel->text();
}

void TAboutForm::OKButtonClick() {
    accept();
}

void TAboutForm::URLLabelClick() {
    SetApplicationCursor(QCursor(Qt::WaitCursor));
    // Hands the address to the desktop's default handler, which does not wait for it; there is
    // nothing useful to say to the user if that fails.
    QDesktopServices::openUrl(QUrl(FLinkAddress));
    SetApplicationCursor(SavedCursor);
    SetTextColor(*URLLabel, kVisitedPurple);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == URLLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            URLLabelClick();
            return true;
        }
    }
    if (watched == URLLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            URLLabel->rect().contains(mouse->position().toPoint())) {
            URLLabelClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velox
