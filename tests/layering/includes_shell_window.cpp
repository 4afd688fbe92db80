// Compiled with the settings windows' include tree: the main window's header is out of reach.
#include "shell/ui/tform1.hpp"
