// The help project and its pages as shipped in docs/help: every entry of the contents and
// the index, and every link of a page, leads to a page of the help file and to a part of
// it that exists; every window's page is in the help file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_topics.h"

namespace help {
namespace {

// The source tree named by the VANTRIX_SOURCE_FOLDER macro; the pages are read from it as shipped.
const std::filesystem::path kSource = VANTRIX_SOURCE_FOLDER;
const std::filesystem::path kPages = kSource / "docs" / "help";

std::string ReadFile(const std::filesystem::path& path) {
    // Opened in binary so the bytes stay as stored. A failed open is reported, then reads as an
    // empty text, so no pattern matches it.
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The first group of each match of the pattern in the text.
std::vector<std::string> AllMatches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // Default ECMAScript grammar. Each pattern needs a first capture group, because group 1 is
    // what is kept.
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match) {
        found.push_back((*match)[1].str());
    }
    return found;
}

// Reads and parses the project file once per test. The members are initialised in declaration
// order, so text is read before the matches below search it. refs holds every ref attribute in the
// file, contents entries and keywords alike.
struct HelpProject {
    std::string text = ReadFile(kPages / "vantrx.qhp");
    std::vector<std::string> files = AllMatches(text, "<file>([^<]+)</file>");
    std::vector<std::string> refs = AllMatches(text, "ref=\"([^\"]+)\"");
    std::vector<std::string> keywordNames = AllMatches(text, "<keyword name=\"([^\"]+)\"");
    // The id may stand anywhere within a keyword tag; a keyword without one adds nothing, so the
    // name and id counts then differ.
    std::vector<std::string> keywordIds = AllMatches(text, "<keyword [^>]*id=\"([^\"]+)\"");

    // An exact comparison: a page must be named just as the project lists it.
    bool Lists(const std::string& file) const {
        return std::find(files.begin(), files.end(), file) != files.end();
    }
};

// The named places of a page that a link's "#part" can lead to.
std::set<std::string> AnchorsOf(const std::string& page) {
    const std::vector<std::string> names =
        AllMatches(ReadFile(kPages / page), "<a name=\"([^\"]+)\"");
    // A set, so an anchor named twice on a page still counts once.
    return {names.begin(), names.end()};
}

// A link's page (the page it is on when it names none) and its part, if any.
struct Link {
    std::string page;
    std::string anchor;
};

// Splits at the first '#'. "a.html#b" gives page a.html and part b, "#b" gives the current page
// and part b, and text with no '#' gives an empty part.
Link Split(const std::string& reference, const std::string& onPage) {
    const std::size_t hash = reference.find('#');
    Link link{reference.substr(0, hash),
              hash == std::string::npos ? "" : reference.substr(hash + 1)};
    if (link.page.empty()) {
        link.page = onPage;
    }
    return link;
}

// ASSERT inside a void helper only leaves the helper, so an unlisted page skips its anchor check
// while the test goes on with other references.
void ExpectLeadsSomewhere(const HelpProject& project, const std::string& reference,
                          const std::string& onPage) {
    const Link link = Split(reference, onPage);
    ASSERT_TRUE(project.Lists(link.page)) << reference << " on " << onPage;
    if (!link.anchor.empty()) {
        EXPECT_EQ(AnchorsOf(link.page).count(link.anchor), 1u) << reference << " on " << onPage;
    }
}

TEST(HelpProject, DeclaresTheNamespaceAndFolderOfThePageAddresses) {
    const HelpProject project;
    EXPECT_NE(project.text.find("<namespace>" + std::string(kHelpNamespace) + "</namespace>"),
              std::string::npos);
    EXPECT_NE(
        project.text.find("<virtualFolder>" + std::string(kVirtualFolder) + "</virtualFolder>"),
        std::string::npos);
    // The address is the help namespace, then the virtual folder, then the page with its part
    // kept.
    EXPECT_EQ(TopicAddress("main_window.html#drag"),
              "qthelp://org.vantrix.help/vantrx/main_window.html#drag");
}

TEST(HelpProject, EveryListedFileIsShippedAndTheContentsPageIsAmongThem) {
    const HelpProject project;
    ASSERT_FALSE(project.files.empty());
    for (const std::string& file : project.files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kPages / file)) << file;
    }
    EXPECT_TRUE(project.Lists(std::string(kContentsPage)));
}

TEST(HelpProject, EveryContentsEntryAndKeywordLeadsToAPartOfAListedPage) {
    const HelpProject project;
    // More than 20 refs, so a pattern that matched nothing cannot pass without checking anything.
    ASSERT_GT(project.refs.size(), 20u);
    for (const std::string& reference : project.refs) {
        // Project refs are not on any page, so a bare "#part" would give an empty page name, which
        // is never listed.
        ExpectLeadsSomewhere(project, reference, "");
    }
}

TEST(HelpProject, EachKeywordIsNamedOnceAndIdentifiedOnce) {
    const HelpProject project;
    ASSERT_FALSE(project.keywordNames.empty());
    EXPECT_EQ(project.keywordIds.size(), project.keywordNames.size());
    std::set<std::string> names;
    // Names are lower-cased before they are inserted, so two keywords that differ only in case
    // count as a duplicate.
    for (std::string name : project.keywordNames) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    const std::set<std::string> ids(project.keywordIds.begin(), project.keywordIds.end());
    // Ids must be unique exactly as written.
    EXPECT_EQ(ids.size(), project.keywordIds.size());
}

TEST(HelpProject, TheIndexNamesTheMainWindowsFields) {
    const HelpProject project;
    for (const char* field : {"Drag coefficient",
                              "Frontal area",
                              "Rolling friction coefficient",
                              "Weight of bike and rider",
                              "Transmission efficiency",
                              "Road Speed",
                              "Distance",
                              "Time",
                              "Resting energy",
                              "Calorific efficiency",
                              "Gradient",
                              "Temperature",
                              "Pressure",
                              "Relative humidity",
                              "Air density",
                              "Wind speed",
                              "Wind angle",
                              "Dynamo",
                              "Chainring",
                              "Freewheel",
                              "Crank length",
                              "Tyre circumference"}) {
        // Each field must match a keyword name exactly, case included.
        EXPECT_NE(std::find(project.keywordNames.begin(), project.keywordNames.end(), field),
                  project.keywordNames.end())
            << field;
    }
}

TEST(HelpPages, EveryLinkLeadsToAPartOfAListedPage) {
    const HelpProject project;
    for (const std::string& page : project.files) {
        // Only the .html files are searched for links.
        if (std::filesystem::path(page).extension() != ".html") {
            continue;
        }
        for (const std::string& reference :
             AllMatches(ReadFile(kPages / page), "href=\"([^\"]+)\"")) {
            ExpectLeadsSomewhere(project, reference, page);
        }
    }
}

TEST(HelpTopics, EachWindowOpensItsOwnPageAndAnyOtherTheContents) {
    // The window as its .ui file names it, and the page its F1 opens.
    const struct {
        const char* uiFile;
        const char* window;
        const char* page;
    } windows[] = {
        {"mainwindow/main_window.ui", "frm_windcalc", "main_window.html"},
        {"mainwindow/start_options_window.ui", "frm_start_options", "start_options.html"},
        {"mainwindow/about_box.ui", "frm_about", "about.html"},
        {"graph/graph_options_window.ui", "frm_graph_options", "graph.html"},
        {"calculators/chill/chill_window.ui", "frm_chill", "chill.html"},
        {"calculators/drag/drag_coefficient_window.ui", "frmDragCoefficient", "drag.html"},
        {"calculators/oxygen/oxygen_window.ui", "frm_oxygen", "oxygen.html"},
        {"calculators/resting/resting_energy_window.ui", "frm_resting_kcal", "resting.html"},
        {"calculators/bodyfat/body_fat_window.ui", "frmBodyFatPercentage", "bodyfat.html"},
        {"calculators/altitude/altitude_window.ui", "frm_altitude", "altitude.html"},
        {"calculators/tyre_table/tyre_table_window.ui", "frm_tyre", "tyre_table.html"},
        {"calculators/food/food_window.ui", "frm_food", "food.html"},
        {"calculators/protein/protein_window.ui", "frm_protein", "protein.html"},
        {"calculators/bmi/bmi_window.ui", "frm_bmi", "bmi.html"},
        {"calculators/ideal/ideal_body_weight_window.ui", "frmIdealBodyWeight",
         "ideal_weight.html"},
        {"calculators/shoes/shoe_size_window.ui", "frmShoesize", "shoe_size.html"},
        {"calculators/crank/crank_length_window.ui", "frmCrankLength", "crank_length.html"},
        {"calculators/ramp_test/ramp_window.ui", "frm_ramp", "ramp.html"},
        {"calculators/speed_for_power/speed_for_power_window.ui", "frm_speed_for_power",
         "speed_for_power.html"},
    };
    const HelpProject project;
    for (const auto& window : windows) {
        const std::string ui = ReadFile(kSource / window.uiFile);
        // The window's object name must be a name attribute in its .ui file, so a renamed window
        // fails here before its page is checked.
        EXPECT_NE(ui.find("name=\"" + std::string(window.window) + "\""), std::string::npos)
            << window.uiFile;
        EXPECT_EQ(PageOfWindow(window.window), window.page);
        EXPECT_TRUE(project.Lists(window.page)) << window.page;
    }
    // An unknown or empty window name falls back to the contents page.
    EXPECT_EQ(PageOfWindow("frm_no_such_window"), kContentsPage);
    EXPECT_EQ(PageOfWindow(""), kContentsPage);
}

}  // namespace
}  // namespace help
