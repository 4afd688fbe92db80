// Compiled with the core's or widgets/' include tree: an area's window header is out of reach.
#include "settings/ui/tform6.hpp"
