/*
 * Checks how a program's path becomes an application title: the folder is dropped, what remains is
 * cut at its first dot, and the characters after the first are lowered. Each row supplies one
 * UTF-8 path and the title expected from it.
 */
#include "application_title.h"

#include <gtest/gtest.h>

namespace velox {
namespace {

struct TitleCase {
    const char* name;
    const char* path;
    const char* title;

    friend void PrintTo(const TitleCase& row, std::ostream* out) { *out << row.name; }
};

class ApplicationTitleTest : public ::testing::TestWithParam<TitleCase> {};

// The folder must go before the cut: "/opt/demo.d/VELOX.EXE" cut at its first dot would leave
// "/opt/demo".
TEST_P(ApplicationTitleTest, FirstCharacterKeptRestLoweredCutAtFirstDot) {
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ApplicationTitleTest,
    ::testing::Values(TitleCase{"CapitalsWithExtension", "VELOX.EXE", "Velox"},
                      TitleCase{"TwoDots", "velox.bin.old", "velox"},
                      TitleCase{"NoDot", "Velox", "Velox"},
                      TitleCase{"FolderIsDropped", "/opt/demo.d/VELOX.EXE", "Velox"},
                      TitleCase{"DotInFolderOnly", "/opt/demo.d/VeLoX", "Velox"},
                      TitleCase{"LowerFirstStaysLower", "/usr/bin/vELOX", "velox"},
                      TitleCase{"NonAsciiLetters", "ÉCLAIR.EXE", "Éclair"},
                      TitleCase{"LeadingDot", ".velox", ""}, TitleCase{"EmptyPath", "", ""}),
    [](const ::testing::TestParamInfo<TitleCase>& row) { return row.param.name; });

}  // namespace
}  // namespace velox
