#pragma once

#include "document/document.h"

// The commands of the IPS menu. Applying patches leaves the open room as it was loaded.

namespace telvo {

/// Writes the patch from an unchanged image of the user's choice to the open one, beside the open one.
void CreateIpsPatch(Document& document);

/// Applies one patch to the open image.
void ApplyIpsPatch(Document& document);

/// Applies every patch of a folder in the order of their names, or none if one of them is damaged.
void ApplyIpsFolder(Document& document);

}  // namespace telvo
