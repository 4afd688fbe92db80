#include <gtest/gtest.h>

#include <QApplication>

#include "widgets/accessibility.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/resources.hpp"

// Window tests need one application object for the whole run.
int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No site: the advertising stays offline and no test reaches the network, unless it names
  // its own local server.
  qputenv("ORVANTA_ENDERECO_SITE", "");
  QApplication application(argc, argv);
  orvanta::ui::InitResources();
  orvanta::ui::InstallAccessibility();
  // The windows' type, as the program sets it.
  orvanta::ui::UseProgramFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
