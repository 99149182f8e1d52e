#include "app/shell/CMainFrame.h"
