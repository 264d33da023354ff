// The food energy window's model: the worked splits for both split types, the gram and
// kcal boxes that follow each other (never from a negative value), both totals, the total
// box's own steps, the picture's height, and the window driven by name as a script does.

#include "calculators/food/food_model.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/food/food_script.h"
#include "support/beeps.h"
#include "tests/core/separators.h"

namespace calculators::food {
namespace {

using Field = FoodField;

using testsupport::Beeps;

// Every test runs once per decimal separator. The model is built with the separator under test,
// which is declared before the model so it is already set when the model is constructed.
class Food : public ::testing::TestWithParam<char> {
protected:
    Food() : separator(GetParam()), model(separator) {}

    void Open(const std::string& mainKcal) {
        // TakeEvents discards what loading queued, so a later Beeps count sees only the events of
        // the test's own steps.
        model.Form_Load(mainKcal);
        model.TakeEvents();
    }
    std::string Text(Field field) const { return model.Text(field); }
    // Text written with '.' is turned into the separator under test. Texts without a decimal
    // point, such as "0" or " 0 kcal", are compared as they stand.
    std::string Expected(const char* text) const { return core_test::Localised(text, separator); }

    char separator;
    FoodModel model;
};

TEST_P(Food, OpensWithTheMainWindowsEnergyAndEveryNutrientAtZero) {
    Open(core_test::Localised("1234.5 Kcal", separator));
    EXPECT_EQ(Text(Field::txt_tot_kcal), Expected("1234.5"));
    for (Field kcal : {Field::txt_carb_kcal, Field::txt_protein_kcal, Field::txt_fat_kcal,
                       Field::txt_alchol_kcal}) {
        // kcal boxes show a bare ".0" with no leading zero, while gram boxes show "0".
        EXPECT_EQ(Text(kcal), Expected(".0")) << FoodModel::FieldName(kcal);
    }
    for (Field grams :
         {Field::txt_carb_g, Field::txt_protein_g, Field::txt_fat_g, Field::txt_alchol_g}) {
        EXPECT_EQ(Text(grams), "0") << FoodModel::FieldName(grams);
    }
    EXPECT_EQ(model.lbl_gtot.caption, Expected("0.0 g"));
    EXPECT_EQ(model.lbl_ktot.caption, " 0 kcal");
    EXPECT_EQ(model.CheckedSplit(), SplitType::NormalHealthyAdult);
    // The picture is 3 twips per kcal: 3 × 1234.5 = 3703.5.
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 3.0 * 1234.5);
}

TEST_P(Food, SplitsTwoThousandKcalByEitherSplitType) {
    struct Case {
        SplitType type;
        const char* carbKcal;
        const char* proteinKcal;
        const char* fatKcal;
        const char* carbG;
        const char* proteinG;
        const char* fatG;
    };
    // Worked numbers for 2000 kcal: normal gives 55 %, 15 % and 30 %, that is 1100, 300 and 600
    // kcal. Grams are 1100/4 = 275, 300/4 = 75 and 600/9 = 66.67. Endurence gives 62 %, 15 % and
    // 23 %: 1240/4 = 310 and 460/9 = 51.11.
    const Case cases[] = {
        {SplitType::NormalHealthyAdult, "1100.0", "300.0", "600.0", "275", "75",
         "66.6666666666667"},
        {SplitType::EndurenceAthlete, "1240.0", "300.0", "460.0", "310", "75", "51.1111111111111"},
    };
    for (const Case& c : cases) {
        // Reopening at 0 before each case means neither case sees the other's boxes.
        Open("0");
        model.TextChanged(Field::txt_tot_kcal, "2000");
        model.mnuArray_Click(c.type);
        EXPECT_EQ(model.CheckedSplit(), c.type);
        EXPECT_EQ(Text(Field::txt_carb_kcal), Expected(c.carbKcal));
        EXPECT_EQ(Text(Field::txt_protein_kcal), Expected(c.proteinKcal));
        EXPECT_EQ(Text(Field::txt_fat_kcal), Expected(c.fatKcal));
        EXPECT_EQ(Text(Field::txt_alchol_kcal), Expected(".0"));
        EXPECT_EQ(Text(Field::txt_carb_g), Expected(c.carbG));
        EXPECT_EQ(Text(Field::txt_protein_g), Expected(c.proteinG));
        EXPECT_EQ(Text(Field::txt_fat_g), Expected(c.fatG));
        EXPECT_EQ(Text(Field::txt_alchol_g), "0");
        EXPECT_EQ(model.lbl_ktot.caption, " 2000 kcal");
    }
    // After the Endurence case the gram total is 310 + 75 + 51.11 = 436.1. Switching back to
    // normal gives 275 + 75 + 66.67 = 416.7.
    EXPECT_EQ(model.lbl_gtot.caption, Expected("436.1 g"));
    model.mnuArray_Click(SplitType::NormalHealthyAdult);
    EXPECT_EQ(model.lbl_gtot.caption, Expected("416.7 g"));
    // 2000 kcal × 3 gives 6000 twips.
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 6000.0);
}

TEST_P(Food, GramsAndKcalFollowEachOtherAndTheTotalsFollowBoth) {
    Open("0");
    model.TextChanged(Field::txt_fat_g, "10");
    // Fat is 9 kcal per gram: 10 g gives 90 kcal.
    EXPECT_EQ(Text(Field::txt_fat_kcal), Expected("90.0"));
    EXPECT_EQ(model.lbl_gtot.caption, Expected("10.0 g"));
    EXPECT_EQ(model.lbl_ktot.caption, " 90 kcal");

    model.TextChanged(Field::txt_carb_kcal, "2");
    // Carbohydrate is 4 kcal per gram, so 2 kcal gives .5 g. Alcohol is 7 kcal per gram, so 1.5 g
    // gives 10.5 kcal. The totals are 10 + .5 + 1.5 = 12.0 g and 90 + 2 + 10.5 = 102.5 kcal.
    EXPECT_EQ(Text(Field::txt_carb_g), Expected(".5"));
    model.TextChanged(Field::txt_alchol_g, Expected("1.5"));
    EXPECT_EQ(Text(Field::txt_alchol_kcal), Expected("10.5"));
    EXPECT_EQ(model.lbl_gtot.caption, Expected("12.0 g"));
    EXPECT_EQ(model.lbl_ktot.caption, " 102.5 kcal");

    // No number, or a negative one, leaves the twin; the totals read the box as it is.
    model.TextChanged(Field::txt_fat_g, "-2");
    EXPECT_EQ(Text(Field::txt_fat_kcal), Expected("90.0"));
    // The gram total reads -2 from the fat box: -2 + .5 + 1.5 = 0.0.
    EXPECT_EQ(model.lbl_gtot.caption, Expected("0.0 g"));
    model.TextChanged(Field::txt_protein_kcal, "abc");
    EXPECT_EQ(Text(Field::txt_protein_g), "0");
}

TEST_P(Food, ANutrientStepsWithItsTwinAndStopsShortOfMinusOne) {
    Open("0");
    model.TextChanged(Field::txt_protein_g, "3");
    // 3 g stepped up gives 4 g, and the twin shows 4 × 4 = 16.0 kcal.
    model.StepUp(Field::txt_protein_g);
    EXPECT_EQ(Text(Field::txt_protein_g), "4");
    EXPECT_EQ(Text(Field::txt_protein_kcal), Expected("16.0"));
    model.TextChanged(Field::txt_protein_g, "0");
    // Clearing events here makes the Beeps count below belong only to the step down from 0.
    model.TakeEvents();
    model.StepDown(Field::txt_protein_g);
    EXPECT_EQ(Text(Field::txt_protein_g), "0");
    EXPECT_EQ(Beeps(model.TakeEvents()), 1);
    // A step below 0 is taken, and leaves the twin at the last value of 0 or more.
    model.TextChanged(Field::txt_protein_g, Expected("0.5"));
    model.StepDown(Field::txt_protein_g);
    EXPECT_EQ(Text(Field::txt_protein_g), Expected("-0.5"));
    // The kcal box keeps 0.5 × 4 = 2.0 from the last gram value that was not negative.
    EXPECT_EQ(Text(Field::txt_protein_kcal), Expected("2.0"));
    // Stepping a nutrient does not split the total.
    EXPECT_EQ(Text(Field::txt_carb_kcal), Expected(".0"));
}

TEST_P(Food, TheTotalStepsUpByFiftyAndDownInSmallerStepsNearOneThenSplits) {
    Open("105");
    // From 105 one step goes down 50 to 55. Steps of 5 then reach 10, and steps of 1 reach 1,
    // where a further step leaves it at 1.
    const char* downs[] = {"55", "50", "45", "40", "35", "30", "25", "20", "15", "10",
                           "9",  "8",  "7",  "6",  "5",  "4",  "3",  "2",  "1",  "1"};
    for (const char* expected : downs) {
        model.StepDown(Field::txt_tot_kcal);
        EXPECT_EQ(Text(Field::txt_tot_kcal), expected);
    }
    model.StepUp(Field::txt_tot_kcal);
    // Up from 1 goes 50 to 51. The picture is 51 × 3 = 153 twips.
    EXPECT_EQ(Text(Field::txt_tot_kcal), "51");
    // Every step splits the new total.
    EXPECT_EQ(model.lbl_ktot.caption, " 51 kcal");
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 153.0);
    // Grams that the twin had already written still leave every kcal box in its twin form.
    model.TextChanged(Field::txt_tot_kcal, "100");
    model.cmd_calc_Click();
    // Calculate splits 100 kcal: carbohydrate 55 kcal, and 55/4 = 13.75 g.
    EXPECT_EQ(Text(Field::txt_carb_g), Expected("13.75"));
    EXPECT_EQ(Text(Field::txt_carb_kcal), Expected("55.0"));
    model.TextChanged(Field::txt_tot_kcal, "9999999999");
    model.StepUp(Field::txt_tot_kcal);
    // At this total a step up leaves the text unchanged.
    EXPECT_EQ(Text(Field::txt_tot_kcal), "9999999999");
}

TEST_P(Food, APictureStandsAsTallAsThreeTwipsPerKcalAndKeepsItsSizeForNoTotal) {
    Open("1000");
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 3000.0);
    model.TextChanged(Field::txt_tot_kcal, "0");
    model.cmd_calc_Click();
    // A total of 0 keeps the last height rather than shrinking the picture. So does reopening the
    // same model with no text.
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 3000.0);
    Open("");
    EXPECT_DOUBLE_EQ(model.PictureHeightTwips(), 3000.0);
    FoodModel fresh(separator);
    fresh.Form_Load("0.0 Kcal");
    // A new model loaded with 0 kcal keeps the design height.
    EXPECT_DOUBLE_EQ(fresh.PictureHeightTwips(), kPictureDesignHeightTwips);
}

// Runs every Food test once for each separator in core_test::kSeparators.
INSTANTIATE_TEST_SUITE_P(Separators, Food, ::testing::ValuesIn(core_test::kSeparators));

TEST(FoodScriptTest, AScriptSplitsByNameAndSeesTheMenuAndThePicture) {
    const char separator = '.';
    FoodScript script(separator, "2000.0 Kcal");
    controls::ScriptedWindow& window = script;
    const auto other = [&window](const std::string& name) {
        for (const auto& [key, value] : window.OtherTexts()) {
            if (key == name) {
                return value;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(other("img_bun.Height"), "6000");
    // mnuArray_1 is the Endurence split: 23 % of 2000 is 460 kcal of fat.
    EXPECT_TRUE(window.Click("mnuArray_1"));
    EXPECT_EQ(script.Model().Text(Field::txt_fat_kcal), "460.0");
    EXPECT_EQ(other("mnuArray_0.Checked"), "False");
    EXPECT_EQ(other("mnuArray_1.Checked"), "True");
    auto& form = window.Form();
    // Changing the total alone does not split. The click on the picture below splits 1000 kcal
    // with the Endurence split still checked, giving 620 kcal of carbohydrate and a 3000-twip
    // picture.
    form.TextChangedAt(*form.IndexOf("txt_tot_kcal"), "1000");
    EXPECT_TRUE(window.Click("img_bun"));
    EXPECT_EQ(script.Model().Text(Field::txt_carb_kcal), "620.0");
    EXPECT_EQ(other("img_bun.Height"), "3000");
    EXPECT_TRUE(window.Click("cmd_calc"));
    // cmd_use is no button of this window, so the click is refused. Command1 is the one that
    // closes, and it hands nothing back.
    EXPECT_FALSE(window.Click("cmd_use"));
    EXPECT_FALSE(window.isClosed());
    EXPECT_TRUE(window.Click("Command1"));
    EXPECT_TRUE(window.isClosed());
    EXPECT_TRUE(window.HandedBack().empty());
}

}  // namespace
}  // namespace calculators::food
