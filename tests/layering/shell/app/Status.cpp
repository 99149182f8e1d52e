#include "app/Status.h"

#include "app/shell/CMainFrame.h"
