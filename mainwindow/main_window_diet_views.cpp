// The rider's diet and body windows the Tools menu opens: food energy, protein
// requirement and body mass index, each modal; none hands anything back.

#include <QAction>

#include "calculators/bmi/bmi_window.h"
#include "calculators/food/food_window.h"
#include "calculators/protein/protein_window.h"
#include "mainwindow/main_window.h"

namespace mainwindow {

namespace {
constexpr const char* kFoodPicture = "pics/scooby_snack.gif";
}  // namespace

void MainWindow::ConnectDietWindows() {
    connect(MenuAction("mnu_food_kcal"), &QAction::triggered, this, &MainWindow::OpenFood);
    connect(MenuAction("mnu_protein"), &QAction::triggered, this, &MainWindow::OpenProtein);
    connect(MenuAction("mnu_bmi"), &QAction::triggered, this, &MainWindow::OpenBmi);
}

// The food window has no place of its own: it opens centred over this one, with the
// energy this window shows.
void MainWindow::OpenFood() {
    const std::optional<ProgramPaths>& paths = model_.Paths();
    const std::filesystem::path picture =
        paths ? paths->folders.program / kFoodPicture : std::filesystem::path(kFoodPicture);
    calculators::food::FoodModel food(model_.App().DecimalSeparator);
    calculators::food::FoodWindow window(food, model_.lbl_kcal.caption,
                                         QString::fromStdString(picture.string()), feedback_,
                                         forms_, PointersOf(PointerSource::spn_chainring), this);
    window.setWindowIcon(MenuPicture(QStringLiteral("imgBanana")));
    forms_.ShowFormCentredOnForm(*this, window, controls::ShowMode::Modal,
                                 controls::LoadFirst::Yes);
}

void MainWindow::OpenProtein() {
    const std::optional<ProgramPaths>& paths = model_.Paths();
    using calculators::protein::kSettingsFileName;
    const storage::SettingsFiles proteinIni =
        paths ? paths->CompanionIni(kSettingsFileName)
              : storage::SettingsFiles{kSettingsFileName, kSettingsFileName};
    calculators::protein::ProteinModel protein(model_.App().DecimalSeparator, model_.MainIniFiles(),
                                               proteinIni);
    calculators::protein::ProteinWindow window(protein, feedback_, forms_,
                                               PointersOf(PointerSource::spn_CD), this);
    window.Form_Load();
    window.exec();
}

void MainWindow::OpenBmi() {
    calculators::bmi::BmiModel bmi(model_.App().DecimalSeparator, model_.MainIniFiles());
    calculators::bmi::BmiWindow window(bmi, feedback_, forms_, PointersOf(PointerSource::spn_CD),
                                       this);
    window.Form_Load();
    window.exec();
}

}  // namespace mainwindow
