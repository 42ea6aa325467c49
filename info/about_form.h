#pragma once

#include <QCursor>
#include <QDialog>
#include <QString>
#include <optional>

class QEvent;
class QFrame;
class QLabel;
class QPushButton;

namespace velox {

// The About window: name, version, copyright notice and description of the program, read from
// the version information of its own file, and a link to the home page.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    // Reads the version information of the running program's own image, which stays the same
    // if its file is deleted or replaced while it runs.
    explicit TAboutForm(QWidget* owner);
    // Reads the version information of versionFile instead; the caption still comes from the
    // running program.
    TAboutForm(QWidget* owner, const QString& versionFile);

    // The address a click on the link opens: the home page read at creation, or empty.
    const QString& LinkAddress() const { return FLinkAddress; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildLayout();
    void FormCreate(const QString& versionFile);
    void OKButtonClick();
    void URLLabelClick();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProgramName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Description;
    QPushButton* OKButton;
    QLabel* URLLabel;
    QLabel* StaticText1;
    QFrame* Bevel;
    QString FLinkAddress;
    // The application-wide cursor at creation; nothing when none was set.
    std::optional<QCursor> SavedCursor;
};

}  // namespace velox
