// Compiled with the settings windows' include tree: the core, widgets/ and its own ui/ folder.
#include "localization/lc_ini.hpp"
#include "settings/ui/tform4.hpp"
#include "widgets/dialogs.hpp"
#include "widgets/named_components.hpp"
