#include "widgets/resources.hpp"

#include <QtGlobal>

// The resources sit in a static library, so nothing would pull them into the program unless
// they are registered by name; the macro must be used outside any namespace.
static void RegisterOrvantaResources() {
  Q_INIT_RESOURCE(orvanta);
}

namespace orvanta::ui {

void InitResources() {
  static const bool registered = (RegisterOrvantaResources(), true);
  (void)registered;
}

}  // namespace orvanta::ui
