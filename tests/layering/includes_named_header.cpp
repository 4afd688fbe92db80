// Compiled with a given include tree: includes the one header the probe names (a header of the
// layer just above the tree's), which is out of reach.
#include ORVANTA_PROBE_HEADER
