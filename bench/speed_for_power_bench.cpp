// How long one solve of the speed for a power takes: the companion window solves at every
// change of its power box and vantrx-calc --compare solves once per set-up.

#include <benchmark/benchmark.h>

#include "core/speed_for_power.h"

namespace {

core::RideInputs Ride(double gradientPercent, double windKmh, double windAngleDegrees) {
    core::RideInputs ride;
    ride.massKg = 80.0;
    ride.rollingCoefficient = 0.004;
    ride.dragCoefficient = 0.5;
    ride.frontalAreaM2 = 0.5;
    ride.airDensity = 1.225;
    ride.gradientPercent = gradientPercent;
    ride.windKmh = windKmh;
    ride.windAngleDegrees = windAngleDegrees;
    ride.transmissionEfficiencyPercent = 98.5;
    return ride;
}

void Solve(benchmark::State& state, const core::RideInputs& ride, double targetWatts) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::SpeedForPower(ride, targetWatts, core::SpeedUnit::Kmh));
    }
}

void BM_SpeedForPowerFlat(benchmark::State& state) {
    Solve(state, Ride(0.0, 0.0, 0.0), 200.0);
}
BENCHMARK(BM_SpeedForPowerFlat);

void BM_SpeedForPowerClimbInAHeadWind(benchmark::State& state) {
    Solve(state, Ride(8.0, 20.0, 30.0), 300.0);
}
BENCHMARK(BM_SpeedForPowerClimbInAHeadWind);

void BM_SpeedForPowerCoastingDownhill(benchmark::State& state) {
    Solve(state, Ride(-6.0, 15.0, 150.0), 0.0);
}
BENCHMARK(BM_SpeedForPowerCoastingDownhill);

void BM_SpeedForPowerUnreachable(benchmark::State& state) {
    Solve(state, Ride(0.0, 0.0, 0.0), 50000.0);
}
BENCHMARK(BM_SpeedForPowerUnreachable);

}  // namespace
