/*
 * Builds DiscList's items from the loaded index's tracks, passing whether any replacement names
 * each track to DiscItemText. The items are written as one template block, and the selection is
 * set after them. DiscTrackAt maps a selection back to a plain track name.
 */
#include "tool/DiscList.h"

#include <algorithm>
#include <vector>

#include "commands/Calls.h"
#include "commands/WindowCommands.h"
#include "forms/TemplateArchive.h"
#include "tool/DiscTracks.h"
#include "tool/ToolVariables.h"
#include "tool/UnitAccess.h"

void ShowDiscTracks(int32_t selection) {
    const ToolVariables& tool = Tool();
    std::vector<std::string> items;
    items.reserve(tool.discTracks.size());
    for (const std::string& track : tool.discTracks) {
        // Matches on the exact track string.
        const bool replaced = std::any_of(tool.replacements.begin(), tool.replacements.end(),
                                          [&](const DiscReplacement& r) { return r.track == track; });
        items.push_back(DiscItemText(track, replaced));
    }
    // The list box's items property takes the template's block: a counted array of counted texts.
    tpl::ByteWriter writer;
    writer.TextArray(items);
    // The block is copied into a runtime byte value before being written to the property.
    std::vector<uint8_t> block = writer.Take();
    Bytes value = Bytes::Copy(block.data(), block.size());
    WriteBytesProperty(kDiscList, kListItems, value.Get());
    WriteIntProperty(kDiscList, kListSelection, selection);
}

std::string DiscTrackAt(int32_t selection) {
    const ToolVariables& tool = Tool();
    if (!tool.discTracks.empty())
        return selection >= 0 && static_cast<size_t>(selection) < tool.discTracks.size() ? tool.discTracks[selection] : "";
    // Before any index is loaded, the list's own item text is the name.
    Text item = cmd::TakeText(cmd::Call(ListItemText, UnitReference(kDiscList), selection));
    return std::string(item.View());
}
