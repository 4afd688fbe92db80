#include "shell/ui/application_setup.hpp"

#include <QApplication>
#include <QIcon>

#include "build_config.hpp"
#include "widgets/accessibility.hpp"
#include "widgets/program_fonts.hpp"
#include "widgets/resources.hpp"

namespace orvanta::ui {

void SetUpApplication() {
  // The name the user's folders are named after (~/.config/orvanta, ~/.cache/orvanta).
  QApplication::setApplicationName(QStringLiteral("orvanta"));
  QApplication::setApplicationVersion(QLatin1String(build_config::kVersion));
  QGuiApplication::setDesktopFileName(QLatin1String(build_config::kApplicationId));
  InitResources();
  InstallAccessibility();
  UseProgramFont();
}

// The desktop finds the installed icon through the desktop entry named above; the windows carry
// the same picture from the resources, since looking it up in the icon theme costs a tenth of
// the start-up.
void SetProgramIcon() {
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/product_logo.png")));
}

}  // namespace orvanta::ui
