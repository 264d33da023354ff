#pragma once

// Where the help pages live: the help file's name and namespace, the page that tells of
// each window, and the address a page has inside the help file.

#include <string>
#include <string_view>

namespace help {

// The compiled help file beside the program, and the collection it is registered in.
inline constexpr std::string_view kHelpFileName = "vantrx.qch";
inline constexpr std::string_view kCollectionFileName = "vantrx.qhc";

// As the help project declares them; a page's address is built from both.
inline constexpr std::string_view kHelpNamespace = "org.vantrix.help";
inline constexpr std::string_view kVirtualFolder = "vantrx";

// The contents page, which names every window's page.
inline constexpr std::string_view kContentsPage = "index.html";

// The page of the window with that object name ("frm_windcalc"); the contents page for a
// window that has no page of its own.
std::string_view PageOfWindow(std::string_view windowName);

// The address of a page (with an optional "#part") inside the help file:
// "qthelp://org.vantrix.help/vantrx/" followed by the page.
std::string TopicAddress(std::string_view page);

}  // namespace help
