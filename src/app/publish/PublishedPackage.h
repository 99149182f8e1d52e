#pragma once

#include "core/layout/LayoutBlock.h"
#include "core/sheet/SheetContents.h"

namespace tessera {

// What a successful publish wrote: the layout exactly as it went into the package, and the package's facts for
// the installer sheet. The frame keeps the last one of the session.
struct PublishedPackage {
    LayoutBlock block;
    SheetPackage package;
};

// A project number and slot (0..3) as the package target dialog last gave them in this session.
struct PackageTarget {
    QString projectNumber;
    int slot = 0;
};

} // namespace tessera
