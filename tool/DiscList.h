// DiscList as the routines keep it: the tracks of the loaded index (Tool().discTracks), each
// shown with a mark once replaced in this run, while the routines read the plain track names.
#pragma once
#include <string>

// Shows the tracks of Tool().discTracks, marking those of Tool().replacements, and selects the
// item `selection` (clamped by the list; -1 for none). Setting the selection raises no event.
void ShowDiscTracks(int32_t selection);

// The plain track name of a list index: from Tool().discTracks once an index was loaded, else
// the list's own item text; empty for no item.
std::string DiscTrackAt(int32_t selection);
