#pragma once

#include <optional>

// Whether this PC's wireless hardware can use a 5 GHz network, from
// `iw phy` (run with an argument list; its whole output, at most 1 MiB):
// true when a "Band 2:" section is listed, false when none is, nothing
// when iw is missing or fails.
std::optional<bool> Query5GHzSupport();
