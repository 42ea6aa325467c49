#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

namespace velox {

// For tests that build windows. Gives them an owner window, as the main window is for the real
// ones; afterwards no top-level window may be left behind, and no application-wide cursor.
class WidgetTest : public ::testing::Test {
  protected:
    void TearDown() override;

    QWidget* Owner() const { return owner_.get(); }

  private:
    std::unique_ptr<QWidget> owner_ = std::make_unique<QWidget>();
};

// Runs dialog modally and calls act from inside its event loop. True when the dialog's modal
// loop ended by itself; false when it still ran after 5 s and had to be closed for the test to
// go on.
bool ExecAndAct(QDialog& dialog, const std::function<void()>& act);

}  // namespace velox
