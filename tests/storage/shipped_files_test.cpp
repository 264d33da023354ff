/*
 * Checks the resource files kept with the source against the code that reads them. king.trb must
 * load into exactly the calibration that KingcycleCalibration builds, and default.wnd must read
 * whole and without an error under either decimal separator.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/turbo_calibration.h"
#include "storage/ride_file.h"
#include "storage/turbo_file.h"

namespace {

const std::filesystem::path kResources = VANTRX_SOURCE_RESOURCES;

TEST(ShippedFiles, KingTrbHoldsTheBuiltInCalibration) {
    const storage::TurboFileRead read = storage::ReadTurboCalibrationFile(kResources / "king.trb");
    ASSERT_TRUE(read.calibration) << read.error;
    const core::TurboCalibration king = core::KingcycleCalibration();
    EXPECT_EQ(read.calibration->name, king.name);
    EXPECT_EQ(read.calibration->step, king.step);
    EXPECT_EQ(read.calibration->minimumSpeed, king.minimumSpeed);
    EXPECT_EQ(read.calibration->maximumSpeed, king.maximumSpeed);
    EXPECT_EQ(read.calibration->speedUnit, king.speedUnit);
    EXPECT_EQ(read.calibration->powerTable, king.powerTable);
}

TEST(ShippedFiles, DefaultWndIsACompleteCurrentRideFile) {
    for (char separator : {'.', ','}) {
        const storage::RideFileRead read =
            storage::ReadRideFile(kResources / "default.wnd", separator);
        // The text after << is streamed only when the expectation fails, so *read.error is reached
        // only when an error is set.
        EXPECT_FALSE(read.error) << *read.error;
        ASSERT_EQ(read.assignments.size(), 12u);
        EXPECT_EQ(read.assignments.back(),
                  std::pair(storage::RideField::TyreName, std::string("700 x 25C")));
    }
}

}  // namespace
