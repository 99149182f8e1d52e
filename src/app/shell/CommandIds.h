#pragma once

#include <cstdint>

namespace tessera {

// The numbered commands of menus, accelerators and toolbars. The program's own from 32772, the document
// framework's from 57600; the numbers are kept so that a command is the same command everywhere.
enum CommandId : uint32_t {
    ID_ALIGN_LEFT = 32772,
    ID_ALIGN_RIGHT = 32774,
    ID_ALIGN_TOP = 32776,
    ID_ALIGN_BOTTOM = 32778,
    ID_DISTRIBUTE_HORIZONTAL = 32779,
    ID_DISTRIBUTE_VERTICAL = 32780,
    ID_SAME_WIDTH = 32781,
    ID_SAME_HEIGHT = 32782,
    ID_SAME_SIZE = 32783,
    ID_PUBLISH = 32786,
    ID_PUBLISH_AS = 32787,
    ID_RENAME = 32799,
    ID_WINDOW_INFO_FIRST = 32801, // window N (1..36) is ID_WINDOW_INFO_FIRST + N − 1
    ID_WINDOW_INFO_LAST = 32836,
    ID_EXPORT_SHEET = 32840,
    ID_VIEW_CHECK_PANEL = 32841,
    ID_VIEW_SNAP = 32850,
    ID_VIEW_PREVIEW = 32851,
    // The device view; the number is kept with the command, so that what is bound to it keeps working.
    ID_VIEW_DEVICE_VIEW = 32852,
    ID_VIEW_ZOOM_IN = 32890,
    ID_VIEW_ZOOM_OUT = 32891,
    ID_VIEW_ZOOM_FIT = 32892,
    ID_VIEW_ZOOM_ACTUAL = 32893,
    ID_VIEW_GRID = 32894,
    ID_VIEW_ZOOM_FIT_LAYOUT = 32895,
    ID_WINDOW_ADD = 32860,
    ID_WINDOW_DELETE = 32861,
    ID_WINDOW_DUPLICATE = 32862,
    ID_STACKING_MENU = 32863, // the submenu of the four stacking commands
    ID_BRING_TO_FRONT = 32864,
    ID_SEND_TO_BACK = 32865,
    ID_BRING_FORWARD = 32866,
    ID_SEND_BACKWARD = 32867,
    ID_LANGUAGE_MENU = 32870, // the submenu of the two languages
    ID_LANGUAGE_CHINESE = 32871,
    ID_LANGUAGE_ENGLISH = 32872,
    ID_FILE_SAVE_AS_TEMPLATE = 32880,
    ID_SPLIT_WINDOW = 32881,
    ID_MERGE_WINDOWS = 32882,
    ID_ALIGN_HCENTRE = 32883,
    ID_ALIGN_VCENTRE = 32884,
    ID_DISTRIBUTE_GAPS_H = 32885,
    ID_DISTRIBUTE_GAPS_V = 32886,
    ID_ALIGN_TO_SCREEN = 32887, // checkable: the align commands align to the device screen
    ID_VIEW_WINDOW_LIST = 32900,
    ID_VIEW_INSPECTOR = 32901,
    ID_HELP_DOCUMENTATION = 32910,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// The nine arrangement commands of the arrangement toolbar.
inline constexpr uint32_t kArrangeCommands[] = {ID_ALIGN_LEFT,          ID_ALIGN_RIGHT,           ID_ALIGN_TOP,
                                                ID_ALIGN_BOTTOM,        ID_DISTRIBUTE_HORIZONTAL, ID_SAME_WIDTH,
                                                ID_DISTRIBUTE_VERTICAL, ID_SAME_HEIGHT,           ID_SAME_SIZE};

inline constexpr int kRecentFileCount = 4;

} // namespace tessera
