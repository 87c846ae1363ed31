#pragma once

#include <string_view>

// The program's texts: every text the user reads that no dialog template
// carries, whichever part of the program shows it.
namespace res {

// Numbers of the texts beside the two of res/ResourceIds.h.
// The main window's tabs, in the order of its pages.
inline constexpr int IDS_TAB_EFFICIENCY = 102;
inline constexpr int IDS_TAB_ATTACK = 103;
inline constexpr int IDS_TAB_STAT_PERCENT = 104;
// The stat-efficiency page's help button's message.
inline constexpr int IDS_EFF_HELP = 105;
// The dialog layer's own (ui/dialog/LayerTexts.h).
inline constexpr int IDS_OK = 106;
inline constexpr int IDS_CLOSE_BOX = 107;
inline constexpr int IDS_INTERNAL_ERROR = 108;
inline constexpr int IDS_LACK_OF_WINDOW = 109;
// A link whose figures cannot be read: the program opens at its start
// values instead.
inline constexpr int IDS_LINK_UNREADABLE = 110;

// The string resource with this number (UTF-8), or an empty text when there
// is none.
std::string_view LoadString(int id);

// Hands the dialog layer the texts it shows of itself: the program's title
// as every message box's caption, and its own texts. Every start-up calls it
// before the first dialog is made.
void InstallTexts();

} // namespace res
