// The rider profile the body calculators share: a value one window writes is where the next
// one starts, whichever window wrote it, and with either decimal separator.

#include <gtest/gtest.h>

#include <filesystem>

#include "calculators/bodyfat/body_fat_model.h"
#include "calculators/common/rider_profile.h"
#include "calculators/ideal/ideal_body_weight_model.h"
#include "calculators/oxygen/oxygen_model.h"
#include "calculators/resting/resting_energy_model.h"
#include "storage/ini_file.h"
#include "tests/storage/temp_folder.h"

namespace calculators::common {
namespace {

using BodyField = bodyfat::BodyFatField;
using IdealField = ideal::IdealWeightField;
using OxygenField = oxygen::OxygenField;
using RestingField = resting::RestingField;

class SharedRider : public ::testing::Test {
protected:
    // Both paths are the same vantrx.ini, so every window reads the file the previous one wrote;
    // the last test shows the first path is where values are read and the second where they are
    // written.
    storage::SettingsFiles MainIni() const { return {ini, ini}; }
    // The oxygen window keeps its own file, O2reqire.ini, and takes MainIni as a second argument
    // for the rider's values.
    storage::SettingsFiles OxygenIni() const {
        return {folder / "O2reqire.ini", folder / "O2reqire.ini"};
    }

    storage_test::TempFolder folder;
    // Initialised from folder, which works only because folder is declared above it and so is
    // built first.
    std::filesystem::path ini = folder / "vantrx.ini";
};

TEST_F(SharedRider, WhatOneWindowWritesIsWhereTheNextStarts) {
    // Both separators run against one file; it is removed at the top of each pass so the comma
    // pass cannot start from what the full-stop pass stored.
    for (const char separator : {'.', ','}) {
        std::filesystem::remove(ini);
        const std::string decimal(1, separator);
        {
            bodyfat::BodyFatModel bodyFat(separator, MainIni());
            const storage::FormPlacement placement = bodyFat.Form_Load();
            // The window shows centimetres with its own separator, while the profile stores metres
            // with a full stop whatever the separator: 180.5 or 180,5 cm becomes "1.805".
            bodyFat.TextChanged(BodyField::txt_height_cm, "180" + decimal + "5");
            // The sex starts as Male, the profile's default, so one click makes it Female for
            // every later window.
            bodyFat.cmd_sex_Click();
            bodyFat.Form_Unload(placement);
        }
        EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", ini), "1.805");
        {
            resting::RestingEnergyModel resting(separator, MainIni());
            resting.Form_Load();
            EXPECT_EQ(resting.Text(RestingField::txt_height_cm), "180" + decimal + "5");
            EXPECT_EQ(resting.Sex(), "Female");
            resting.TextChanged(RestingField::txt_rider_kg, "70" + decimal + "5");
            // No Form_Unload is called on this window, yet the weight is stored after Use.
            resting.cmd_use_Click();
        }
        EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "70.5");
        {
            oxygen::OxygenModel oxygen(separator, OxygenIni(), MainIni());
            const storage::FormPlacement placement = oxygen.Form_Load({});
            EXPECT_EQ(oxygen.Text(OxygenField::txt_kg), "70" + decimal + "5");
            // Typed into the oxygen window, the new weight is stored by its unload and becomes
            // what both other windows open with below.
            oxygen.TextChanged(OxygenField::txt_kg, "68");
            oxygen.Form_Unload(placement);
        }
        resting::RestingEnergyModel resting(separator, MainIni());
        resting.Form_Load();
        EXPECT_EQ(resting.Text(RestingField::txt_rider_kg), "68");
        bodyfat::BodyFatModel bodyFat(separator, MainIni());
        bodyFat.Form_Load();
        EXPECT_EQ(bodyFat.Sex(), "Female");
        EXPECT_EQ(bodyFat.Text(BodyField::txt_height_cm), "180" + decimal + "5");
    }
}

// The resting window's Use stores 68 kg, and the ideal weight window opens on it together with its
// pound twin, 149.91 lb, which is shown to two decimals.
TEST_F(SharedRider, TheIdealWeightWindowStartsFromTheRidersWeightAndKeepsItsOwnPercentages) {
    for (const char separator : {'.', ','}) {
        std::filesystem::remove(ini);
        const std::string decimal(1, separator);
        {
            resting::RestingEnergyModel resting(separator, MainIni());
            resting.Form_Load();
            resting.TextChanged(RestingField::txt_rider_kg, "68");
            resting.cmd_use_Click();
        }
        {
            ideal::IdealBodyWeightModel ideal(separator, MainIni());
            const storage::FormPlacement placement = ideal.Form_Load();
            EXPECT_EQ(ideal.Text(IdealField::txt_kg), "68");
            EXPECT_EQ(ideal.Text(IdealField::txt_lbs), "149" + decimal + "91");
            ideal.TextChanged(IdealField::txt_kg, "72" + decimal + "5");
            ideal.TextChanged(IdealField::txtCurrentBodyFatPercent, "18");
            // The unload stores the typed weight and the current fat percentage in the shared
            // Rider section with a full stop, which is what the oxygen window then opens with.
            ideal.Form_Unload(placement);
        }
        EXPECT_EQ(storage::ReadIniString("Rider", "kg", "", ini), "72.5");
        EXPECT_EQ(storage::ReadIniString("Rider", "CurrentFatPercent", "", ini), "18");
        {
            oxygen::OxygenModel oxygen(separator, OxygenIni(), MainIni());
            oxygen.Form_Load({});
            EXPECT_EQ(oxygen.Text(OxygenField::txt_kg), "72" + decimal + "5");
        }
        ideal::IdealBodyWeightModel ideal(separator, MainIni());
        ideal.Form_Load();
        EXPECT_EQ(ideal.Text(IdealField::txtCurrentBodyFatPercent), "18");
        // When the window reopens, the desired percentage reads 12, although this test never typed
        // one.
        EXPECT_EQ(ideal.Text(IdealField::txtDesiredBodyFatPercent), "12");
    }
}

TEST_F(SharedRider, ReadsWhereTheProfileIsFoundAndWritesWhereSettingsGo) {
    const std::filesystem::path shipped = folder / "shipped.ini";
    storage::WriteIniString("Rider", "kg", "  82  ", shipped);
    // Values are read from shipped and written to ini; the stored "  82  " is read back trimmed.
    const RiderProfile profile({shipped, ini});
    EXPECT_EQ(profile.Text(kRiderWeightKg), "82");
    EXPECT_DOUBLE_EQ(profile.Number(kRiderWeightKg), 82.0);
    // Neither sex nor height is in shipped, so both come from the profile's defaults: Male and
    // 1.87 m.
    EXPECT_EQ(profile.Text(kRiderSex), "Male");
    EXPECT_DOUBLE_EQ(profile.Number(kRiderHeightMetres), 1.87);
    // A box left empty was stored empty: the next window starts from the default.
    storage::WriteIniString("Rider", "Age", "", shipped);
    // An empty stored text counts as absent and gives the default of 35 years, not zero.
    EXPECT_DOUBLE_EQ(profile.Number(kRiderAgeYears), 35.0);
    profile.WriteNumber(kRiderHeightMetres, 1.8);
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "", ini), "1.8");
    // The write went to ini only, and the "<absent>" default shows that shipped still has no
    // Height key.
    EXPECT_EQ(storage::ReadIniString("Rider", "Height", "<absent>", shipped), "<absent>");
}

}  // namespace
}  // namespace calculators::common
