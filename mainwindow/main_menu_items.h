#pragma once

// The main window's menu bar as a table: every menu and entry in the order shown, with its
// control name, caption and picture. The view builds the bar from it and puts the pictures
// beside the entries; the web entries' pages are listed below it.

#include <string_view>

namespace mainwindow {

enum class MenuItemKind { Menu, Entry, Separator };

struct MenuItem {
    int depth;  // 0 a menu of the bar, 1 one of its entries, 2 an entry of a submenu
    MenuItemKind kind;
    std::string_view name;
    std::string_view caption;
    std::string_view picture;  // the picture's name in the resources folder; empty: none
};

inline constexpr MenuItem kMainMenuItems[] = {
    {0, MenuItemKind::Menu, "mnu_file", "&File", ""},
    {1, MenuItemKind::Entry, "mnu_load", "&Load", "imgOpen"},
    {1, MenuItemKind::Entry, "mnu_save", "&Save", "imgSave"},
    {1, MenuItemKind::Menu, "mnu_print", "&Print", "imgPrint"},
    {2, MenuItemKind::Entry, "mnu_print_form", "Current Form", "imgForm"},
    {2, MenuItemKind::Entry, "mnu_print_graph", "Graph", "imgGraph"},
    {1, MenuItemKind::Entry, "mnu_options", "Options", ""},
    {1, MenuItemKind::Entry, "mnu_exit", "E&xit", "imgExit"},

    {0, MenuItemKind::Menu, "mnu_graph", "&Graph", ""},
    {1, MenuItemKind::Entry, "mnu_hide_graph", "Show", "imgGraph"},
    {1, MenuItemKind::Entry, "mnu_graph_options", "Options", ""},

    {0, MenuItemKind::Menu, "mnu_turbo", "&Tools", ""},
    {1, MenuItemKind::Entry, "mnu_load_turbo", "Load turbo trainer calibration", "imgOpen"},
    {1, MenuItemKind::Entry, "mnu_load_cogwise", "Load Cogwise Pro data", "imgCogwise"},
    {1, MenuItemKind::Entry, "mnu_tyretable", "View Tyre Size Table", "imgTyre"},
    {1, MenuItemKind::Entry, "mnu_ramp", "Ramp Test", "imgRamp"},
    {1, MenuItemKind::Entry, "mnu_base_load", "Resting Energy Requirements", ""},
    {1, MenuItemKind::Entry, "mnu_o2_required", "Estimate Oxygen Requirement", "imgOxygen"},
    {1, MenuItemKind::Entry, "mnu_altitude", "Altitude Ajustments", "imgCloud"},
    {1, MenuItemKind::Entry, "mnuDrag", "Estimate Drag Coefficient", ""},
    {1, MenuItemKind::Menu, "mnuWeightWatchers", "Weight Watchers", "imgScales"},
    {2, MenuItemKind::Entry, "mnu_bmi", "Body Mass Index", "imgScales"},
    {2, MenuItemKind::Entry, "mnuBodyFatPercent", "Body Fat Percentage", "imgPercent"},
    {2, MenuItemKind::Entry, "mnuIdealBodyWeight", "'Ideal' Body Weight", ""},
    {2, MenuItemKind::Entry, "mnu_protein", "Protein Requirement", "imgHam"},
    {2, MenuItemKind::Entry, "mnu_food_kcal", "Estimate kcal from food", "imgBanana"},
    {1, MenuItemKind::Entry, "mnu_shoesize", "Shoe Size Equivalents", "imgShoe"},
    {1, MenuItemKind::Entry, "mnuCrankLength", "Recommended Crank Length", "imgCrank"},
    {1, MenuItemKind::Entry, "mnu_chill", "Wind Chill Calculator", "imgIce"},
    {1, MenuItemKind::Entry, "mnuSpeedForPower", "Speed for Power", ""},

    {0, MenuItemKind::Menu, "mnu_help", "&Help (F1)", ""},
    {1, MenuItemKind::Entry, "mnu_index", "&Contents", "imgHelp"},
    {1, MenuItemKind::Entry, "mnuHelpSearch", "&Search For Help On...", "imgBinoculars"},
    {1, MenuItemKind::Separator, "", "-", ""},
    {1, MenuItemKind::Entry, "mnu_about", "&About", "imgHelpAbout"},
    {1, MenuItemKind::Separator, "", "-", ""},
    {1, MenuItemKind::Menu, "mnuTolvaneOnTheWeb", "Tolvane on the Web", "imgWorld"},
    {2, MenuItemKind::Entry, "mnuWebHomePage", "Home Page", "imgHome"},
    {2, MenuItemKind::Entry, "mnuWebBikeSoftware", "Bike Software", "picBike"},
    {2, MenuItemKind::Entry, "mnuWebBugs", "Bugs", "imgBug"},
    {2, MenuItemKind::Entry, "mnuWebComplaints", "Complaints", "imgBin"},
    {2, MenuItemKind::Entry, "mnuWebDisclaimer", "Disclaimer", "imgComplaints"},
};

// Pictures the window holds for other windows' menus: the tyre table's Edit menu.
inline constexpr std::string_view kEditMenuPictures[] = {"imgUndo", "imgCut", "imgCopy", "imgPaste",
                                                         "imgDelete"};

// The menu pictures' folder inside the resources folder, and a picture's file name.
inline constexpr std::string_view kMenuPictureFolder = "menus";
inline constexpr std::string_view kMenuPictureExtension = ".svg";

// The page of the maker's web site that each web entry opens.
struct WebPage {
    std::string_view entry;
    std::string_view page;
};

inline constexpr WebPage kWebPages[] = {
    {"mnuWebHomePage", "index.html"},      {"mnuWebBikeSoftware", "cycling.html"},
    {"mnuWebBugs", "buglist.html"},        {"mnuWebComplaints", "complaints.html"},
    {"mnuWebDisclaimer", "disclaim.html"},
};

}  // namespace mainwindow
