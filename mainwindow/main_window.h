#pragma once

// The main window on the screen: binds the widgets of main_window.ui to the main window
// model. A widget event calls the model; the window then shows the model's texts and
// plays its beeps, messages and focus requests through the Feedback seam. Nothing here
// computes a figure.

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/cls_form_manipulation.h"
#include "controls/desktop.h"
#include "controls/feedback.h"
#include "controls/file_dialogs.h"
#include "controls/form_binder.h"
#include "controls/named_children.h"
#include "controls/window_help.h"
#include "core/decimal_separator.h"
#include "gearlink/topic.h"
#include "mainwindow/clickable_panels.h"
#include "mainwindow/main_window_hooks.h"
#include "mainwindow/main_window_model.h"
#include "mainwindow/pointer_pictures.h"
#include "mainwindow/program_paths.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Ui {
class frm_windcalc;
}

namespace controls {
class ctlFrameWrap;
class SteadyClock;
class LazySoundPlayer;
class DBusScreenSaver;
}  // namespace controls

namespace spincontrol {
class ctlTolv_spin;
}

namespace help {
class HelpSystem;
}
namespace graph {
class PowerChart;
}

namespace calculators::ramp_test {
class RampWindow;
}

namespace mainwindow {

class AboutBox;
class SlopeAnimation;
class HoverHighlighter;

// What PrintWindowOrGraph prints.
enum class PrintWhat { Window = 1, Graph = 2 };

class MainWindow : public QMainWindow, public controls::WindowHelp, private MainWindowHooks {
    Q_OBJECT

public:
    // forms is the program-wide clsFormManipulation instance; dialogs asks for files and
    // printers; desktop opens web pages.
    MainWindow(MainWindowModel& model, controls::Feedback& feedback,
               controls::clsFormManipulation& forms, controls::FileDialogs& dialogs,
               controls::Desktop& desktop, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows every text, state and colour of the model.
    void Refresh();
    // One calculate cycle, as the "&Calculate" button runs it.
    void Calculate();
    // The button that Enter presses: "&Calculate", or "Air Density ->" while an
    // atmospheric box or a density method option has the focus.
    QPushButton* DefaultButton() const { return binder_->DefaultButton(); }
    MainWindowModel& Model() { return model_; }
    // Reads the window's pictures from the resources folder, the pointers, the slope
    // picture's animation frames and the menu pictures, as the program starts. The pictures
    // that cannot be read are named together in one message; the window goes on without
    // them.
    void LoadPictures(const QString& resourcesFolder);
    // Loads the pointer pictures and gives the controls their pointers; returns the warning
    // of each picture that does not load (the rest apply).
    QStringList SetPointers(const QString& resourcesFolder);
    // The hand pointer and the up and down pointers that spn_CD or spn_chainring holds,
    // for the windows that take their pointers from that spin control.
    CustomPointers PointersOf(PointerSource source) const;
    // The mouse moves over the window: dragging, hover highlighting and tooltips.
    HoverHighlighter& Hover() { return *hover_; }
    // Loads the slope picture's nine animation frames; returns the warning of each frame
    // that fails (the others load).
    QStringList LoadAnimationFrames(const QString& resourcesFolder);
    // The pedalling animation's tick, run by TimerCadence.
    void TimerCadence_Timer();
    const SlopeAnimation& Slope() const;

    // The window's load, after LoadPictures: restores the remembered state from the
    // settings, the default calibration and the default ride file, then runs the first
    // calculation. The separator choice is the user's decimal separator as the desktop
    // reports it.
    void Form_Load(const ProgramPaths& paths, const core::DecimalSeparatorChoice& separator);
    // The window's unload: writes the "Main" and "Graph" settings. Runs when the window
    // closes after a load.
    void Form_Unload();
    // "&Load", "&Save" and the trainer calibration of the Tools menu.
    void cmd_load_Click();
    void cmd_save_Click();
    void mnu_load_turbo_Click();
    // The start options window, modal over this one.
    void mnu_options_Click();
    // The Help menu's "&Contents" and "&Search For Help On...".
    void ShowHelpContents();
    void ShowHelpSearch();
    // The help file and its window, opened at the first request.
    help::HelpSystem& Help() { return *help_; }
    // F1, here and in every companion window opened from here: the help at the page of the
    // window with that object name. A modal companion window leaves the help window usable.
    void ShowWindowHelp(std::string_view windowName) override;

    // ---- the menus (main_window_menus.cpp) ---------------------------------------
    // Checks the picture of each menu entry and those other windows' menus take; returns
    // the warning of each one that cannot be read (its entries go without). The pictures
    // are drawn from their files when first needed (ShowMenuPictures, MenuPicture).
    QStringList SetMenuPictures(const QString& resourcesFolder);
    // Puts each menu entry's picture beside it; runs as a menu first opens.
    void ShowMenuPictures();
    // A menu picture the window holds ("imgCut"); a null icon when it cannot be read.
    QIcon MenuPicture(const QString& name);
    // The printer dialog, then the window as it looks or the graph, once per copy. A cancel
    // does nothing; a failure is reported with its number and description.
    void PrintWindowOrGraph(PrintWhat what);
    // The about box, modeless, centred on this window.
    void mnu_about_Click();
    // A page of the maker's web site in the browser, or after asking, in a text editor.
    void OpenWebPage(std::string_view page);

    // ---- the power graph ------------------------------------------------------------
    // Shows the graph, drawn afresh, when it is hidden and hides it when shown; cmd_graph
    // then names what the next press does.
    void cmd_graph_click();
    // Draws the graph afresh from the boxes as they stand and the graph settings.
    void refresh_graph();
    // Moves the graph between its small place over the right-hand panels and the whole
    // window, as a left press on it does.
    void ToggleGraphSize();
    bool isGraphEnlarged() const { return graphEnlarged_; }
    // The graph options window, modal, from the Graph menu's "Options" and from a press of
    // any button but the left on the graph.
    void OpenGraphOptions();
    // ---- companion windows (main_window_companions.cpp) ---------------------------
    // The wind chill window, modal, from the Tools menu and cmdChill; it hands nothing back.
    void OpenChill();
    // The drag coefficient window, modal, from cmd_Drag and the Tools menu; what its Use
    // hands back goes into the boxes and the window recalculates.
    void OpenDragCoefficient();
    // ---- body calculators (main_window_body_views.cpp) ----------------------------
    // The oxygen requirement window, modal at its remembered place, opened with the last
    // cycle's pedal power and cadence; it hands nothing back.
    void OpenOxygen();
    // The resting energy window, loaded first and shown modal centred over this window;
    // what its Use hands back goes into the base load, and the window recalculates however
    // it closed.
    void OpenRestingEnergy();
    // The body fat window, modal at its remembered place; it hands nothing back.
    void OpenBodyFat();
    // The atmospheric pressure window, modal, from cmd_pressure and the Tools menu: it opens
    // with the remembered altitude and sea-level pressure and the air temperature; what its
    // Use hands back goes into the boxes, the air density follows and the window
    // recalculates.
    void cmd_pressure_Click();
    // The ramp test window, modeless, from the Tools menu: opened once and brought to the
    // front while it is open. Its test runs on the program's clock, plays the wave files of
    // the resources' sound folder and holds the screen saver off.
    void OpenRampTest();
    // The ramp test window while it is open; null otherwise.
    calculators::ramp_test::RampWindow* RampTestWindow() const;
    // The tyre size table, modal, from cmd_tyre_circ and the Tools menu; once it closes
    // the tyre its Use chose goes into the window, which recalculates.
    void OpenTyreTable();
    // ---- diet and body windows (main_window_diet_views.cpp) -----------------------
    // Food energy, from the Tools menu, modal and centred, starting from lbl_kcal.
    void OpenFood();
    // Protein requirement and body mass index, from the Tools menu, modal, each at its
    // remembered place; they share the rider's profile in the main settings file.
    void OpenProtein();
    void OpenBmi();
    // ---- the rider's fit (main_window_rider_fit_views.cpp) ------------------------
    // The ideal body weight window, modal, from the Tools menu; it hands nothing back.
    void OpenIdealBodyWeight();
    // The shoe size window, modal, from the Tools menu; it hands nothing back.
    void OpenShoeSize();
    // The crank length window, modal, from cmdCrankLength and the Tools menu; the length
    // its Use hands back goes into txt_crank_length and the window recalculates.
    void OpenCrankLength();
    // The speed for power window, modal, from the Tools menu, on the boxes as they stand;
    // the speed its Use hands back goes into txt_mph and the window recalculates.
    void OpenSpeedForPower();
    // cmd_graph's caption, "Show Graph" or "Hide Graph": what the next show-or-hide does.
    QString GraphCaption() const;
    // The chart, made the first time it is asked for; hidden until shown. Null when the
    // chart module cannot be loaded, which is reported once.
    graph::PowerChart* Graph1();
    // The chart drawn afresh for printing.
    QWidget* PrintableGraph();

    // ---- the gear link (main_window_gears_view.cpp) -------------------------------
    // The gear calculator that cmd_gearset and the Tools menu's "Load Cogwise Pro data"
    // fetch the gear set from. Until one is given, it is a peer that never answers.
    void SetGearCalculator(std::unique_ptr<gearlink::TopicClient> gearCalculator);
    // Fetches the gear set (or, in gear-set mode, leaves it) and shows the outcome.
    void PullGearSet();
    // The exchange window's topic, to serve under the program's own name so that a peer can
    // push a gear in. It lasts as long as this window; after the window's unload it holds
    // no item.
    gearlink::TopicSource& ExchangeTopic() { return exchangeTopic_; }

signals:
    // cmd_graph's caption changed; the Graph menu's show-or-hide entry follows it.
    void graphCaptionChanged(const QString& caption);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The file of a menu picture under the resources folder ("menus/imgCut.svg").
    static QString MenuPictureFile(const QString& name);
    // What a peer reaches of the exchange window: the model's while it is loaded; a poke
    // is shown as any other operation of the window.
    class ServedExchange final : public gearlink::TopicSource {
    public:
        explicit ServedExchange(MainWindow& window) : window_(window) {}
        std::optional<std::string> Request(std::string_view item) const override;
        bool Poke(std::string_view item, std::string_view value) override;

    private:
        MainWindow& window_;
    };

    void BuildMenus();
    void ConnectMenus();
    void ConnectCompanions();
    void ConnectBodyCalculators();
    void ConnectTyreTable();
    void ConnectDietWindows();
    void ConnectRampTest();
    QAction* MenuAction(std::string_view name) const;
    void BindClickables();
    void BindButtons();
    void SizeResultLabels();
    // The window's own part of showing the model: method rows, options and colours.
    void ShowWindowState();
    void ApplyColours();

    // Runs a model operation, then shows the outcome.
    template <class Operation>
    void Apply(Operation&& operation) {
        binder_->Apply(std::forward<Operation>(operation));
    }
    // The drawing parts of a calculate cycle.
    void ShowSlope(float gradientPercent) override;
    void DrawWindVectorDiagram(const core::ApparentWind& wind) override;
    void CadenceTimerChanged(int intervalMs, int stillFrame) override;
    void RefreshGraph() override;
    // Draws the graph afresh when it is shown (a new calibration changes its trainer curve).
    void RefreshShownGraph();
    // The graph's visibility and place as the model and the size toggle leave them.
    void ShowGraphState();
    void PlaceGraph();
    void ShowPictureMessage(const QString& text, MessageIcon icon);
    // The file a dialog chose; none after a cancel or a failure, whose description shows.
    std::optional<std::string> ChosenFile(const controls::FileDialogResult& result);
    void RunClickAction(ClickAction action);
    // A press and release of the left button on the same control, which is a click.
    bool WatchClick(QObject* watched, QEvent* event, ClickAction action);

    MainWindowModel& model_;
    controls::Feedback& feedback_;
    controls::clsFormManipulation& forms_;
    controls::FileDialogs& dialogs_;
    controls::Desktop& desktop_;
    std::unique_ptr<Ui::frm_windcalc> ui;
    // The window's controls and menu entries by name, gathered once they are all made.
    std::unique_ptr<controls::NamedChildren> named_;
    controls::FormBinder* binder_ = nullptr;
    std::unique_ptr<SlopeAnimation> slope_;
    PointerPictures pointers_;
    std::unique_ptr<HoverHighlighter> hover_;
    QHash<QString, QIcon> menuPictures_;
    QString menuPictureFolder_;
    QSet<QString> unreadablePictures_;
    bool menuPicturesShown_ = false;
    QPointer<AboutBox> about_;
    QPointer<calculators::ramp_test::RampWindow> ramp_;
    std::unique_ptr<controls::SteadyClock> rampClock_;
    std::unique_ptr<controls::LazySoundPlayer> rampSounds_;
    std::unique_ptr<controls::DBusScreenSaver> rampScreenSaver_;
    std::unique_ptr<help::HelpSystem> help_;
    QTimer* TimerCadence = nullptr;
    std::vector<std::pair<QObject*, ClickAction>> clickables_;
    QPointer<QObject> pressedClickable_;
    std::uint32_t shownModeColour_ = 0xFFFFFFFF;
    std::uint32_t shownRpmColour_ = 0xFFFFFFFF;
    // Set by the load; the unload writes the settings only after a load.
    bool loaded_ = false;
    graph::PowerChart* graph_ = nullptr;
    bool isGraphUnavailable_ = false;
    bool graphEnlarged_ = false;
    // The graph button's caption the Graph menu last followed; the entry reads "Show" until
    // the first show or hide.
    QString shownGraphCaption_ = QStringLiteral("Show Graph");
    std::unique_ptr<gearlink::TopicClient> gearCalculator_;
    ServedExchange exchangeTopic_{*this};
};

}  // namespace mainwindow
