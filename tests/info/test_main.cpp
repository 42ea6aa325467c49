#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>
#include <string>
#include <string_view>

#include "about_form.h"

namespace {

// The child of the About tests on a program whose file changes while it runs: waits for a line
// on its input (meanwhile the test deletes or replaces its file), then prints the home page its
// About window read.
int PrintAboutLink() {
    std::string line;
    std::getline(std::cin, line);
    const velox::TAboutForm form(nullptr);
    std::cout << form.LinkAddress().toStdString() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Test discovery runs this program with no display and without the environment that ctest
    // gives each test; a QApplication would abort there.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == "--print-about-link") return PrintAboutLink();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
