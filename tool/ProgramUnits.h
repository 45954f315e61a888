// The units the tool's routines work with, named as the routines see them: (WindowId, UnitId,
// UnitTypeId) of each, and the numbers of the properties they read and write (a unit type's own
// property n has the number n + 8).
#pragma once
#include <cstdint>

#include "forms/TemplateFormat.h"
#include "tool/ProgramWindows.h"

struct UnitName {
    uint32_t window;
    uint32_t unit;
    uint32_t type;
};

inline constexpr UnitName kMainWindowUnit{kMainWindowId, kMainWindowUnitId, tpl::kWindowType};
inline constexpr UnitName kAboutWindowUnit{kAboutWindowId, kAboutWindowUnitId, tpl::kWindowType};
inline constexpr UnitName kJsonPathBox{kMainWindowId, kJsonPathBoxId, tpl::kTransLabelType};
inline constexpr UnitName kSelectedDiscBox{kMainWindowId, kSelectedDiscBoxId, tpl::kTransLabelType};
inline constexpr UnitName kOggPathBox{kMainWindowId, kOggPathBoxId, tpl::kTransLabelType};
inline constexpr UnitName kOggInfoBox{kMainWindowId, kOggInfoBoxId, tpl::kTransLabelType};
inline constexpr UnitName kDiscList{kMainWindowId, kDiscListId, tpl::kListBoxType};
inline constexpr UnitName kJsonTextBox{kMainWindowId, kJsonTextBoxId, tpl::kEditBoxType};
inline constexpr UnitName kFileDialog{kMainWindowId, kFileDialogId, tpl::kCommonDlgType};
inline constexpr UnitName kOverwriteBox{kMainWindowId, kOverwriteBoxId, tpl::kCheckBoxType};
inline constexpr UnitName kProgressBar{kMainWindowId, kProgressBarId, tpl::kProgressBarType};
inline constexpr UnitName kLoudnessBox{kMainWindowId, kLoudnessBoxId, tpl::kCheckBoxType};

inline constexpr int32_t kLabelCaption = 8;      // TransLabel: caption
inline constexpr int32_t kEditContent = 8;       // EditBox: content
inline constexpr int32_t kListSelection = 16;    // ListBox: current selection (-1: none)
inline constexpr int32_t kListItems = 17;        // ListBox: the items, a counted text array
inline constexpr int32_t kDialogFileName = 10;   // CommonDlg: file name
inline constexpr int32_t kDialogFilter = 11;     // CommonDlg: filter
inline constexpr int32_t kDialogFolder = 13;     // CommonDlg: initial folder
inline constexpr int32_t kCheckBoxChecked = 9;   // CheckBox: checked (1) or not (0)
inline constexpr int32_t kDialogType = 8;         // CommonDlg: 0 open, 1 save
inline constexpr int32_t kDialogExtension = 14;   // CommonDlg: default extension
inline constexpr int32_t kDialogMustExist = 16;   // CommonDlg: the file must exist
inline constexpr int32_t kDialogOverwrite = 17;   // CommonDlg: ask before replacing a file
inline constexpr int32_t kUnitVisibleProperty = 5;  // any unit: shown (1) or hidden (0)
inline constexpr int32_t kBarPosition = 8;       // ProgressBar: position
inline constexpr int32_t kBarMinimum = 9;        // ProgressBar: the range's low end
inline constexpr int32_t kBarMaximum = 10;       // ProgressBar: the range's high end
