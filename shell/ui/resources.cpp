#include "shell/ui/resources.hpp"

#include <QtGlobal>

// The resources sit in a static library, so nothing would pull them into the program unless
// they are registered by name; the macro must be used outside any namespace.
static void RegistrarRecursosOrvanta() {
  Q_INIT_RESOURCE(orvanta);
}

namespace orvanta::ui {

void IniciarRecursos() {
  static const bool registrados = (RegistrarRecursosOrvanta(), true);
  (void)registrados;
}

}  // namespace orvanta::ui
