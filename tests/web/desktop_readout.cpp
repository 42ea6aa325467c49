// The desktop's event readout for the browser test: the real spacetime diagram panel, in the
// user's language and locale (LANGUAGE, LC_ALL), after a number of steps at a speed, with two
// events chosen from its lists. Prints the two lists' entries, then the readout.
// Usage: desktop_readout FRAMES SPEED parked|ship A B   (A, B: list indices, 0 for none)
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "diagram_input.h"
#include "scene_rig.h"
#include "spacetime_diagram_panel.h"
#include "translations.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: desktop_readout FRAMES SPEED parked|ship A B\n");
        return 2;
    }
    QApplication app(argc, argv);
    const velox::Translations translations;
    velox::testing::SceneRig rig;
    rig.scene.SetSpeed(std::atof(argv[2]) * rig.scene.LightSpeed);
    rig.Steps(std::atoi(argv[1]));

    velox::SpacetimeDiagramPanel panel;
    if (std::string(argv[3]) == "ship") panel.SetFrame(velox::DiagramFrame::Ship);
    panel.ShowFrame(velox::DiagramInputFromScene(rig.scene));
    panel.show();
    QApplication::processEvents();
    auto* listA = panel.findChild<QComboBox*>("EventA");
    auto* listB = panel.findChild<QComboBox*>("EventB");
    auto* readout = panel.findChild<QLabel*>("EventReadout");
    const int a = std::atoi(argv[4]);
    const int b = std::atoi(argv[5]);
    if (listA == nullptr || listB == nullptr || readout == nullptr || a >= listA->count() ||
        b >= listB->count()) {
        std::fprintf(stderr, "desktop_readout: no such events\n");
        return 1;
    }
    listA->setCurrentIndex(a);
    listB->setCurrentIndex(b);
    const QString text =
        listA->currentText() + '\n' + listB->currentText() + '\n' + readout->text();
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
