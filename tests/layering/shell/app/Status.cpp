#include "app/Status.h"

#include "app/CMainFrame.h"
