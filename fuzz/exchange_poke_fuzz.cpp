// A peer's pokes of any item with any text into the exchange window, which hands a gear and
// a speed to the main window's model on a trigger: the buffer holds what was set, refuses
// what it does not hold, and the model takes every push.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "gearlink/exchange_buffer.h"
#include "mainwindow/main_window_model.h"

namespace {

constexpr std::array<const char*, 5> kItems = {"dde_front_teeth", "dde_rear_teeth", "dde_kmh",
                                               "dde_trigger", "dde_is_metric"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    core::AppState app;
    app.DecimalSeparator = input.ConsumeBool() ? ',' : '.';
    mainwindow::MainWindowModel model(app);
    model.ApplyStartValues(mainwindow::StartValues{});
    model.LoadExchangeWindow();
    gearlink::ExchangeBuffer& buffer = *model.frm_dde_buffer();

    while (input.remaining_bytes() > 0) {
        const std::size_t choice = input.ConsumeIntegralInRange<std::size_t>(0, kItems.size());
        const std::string item =
            choice < kItems.size() ? kItems[choice] : input.ConsumeRandomLengthString(24);
        const std::string value = input.ConsumeRandomLengthString(260);
        const std::optional<std::string> old = buffer.Request(item);
        const bool taken = buffer.Poke(item, value);

        const bool fits = core::CharacterCount(value) <= gearlink::kLongestPokedText;
        fuzz::Expect(taken == (old.has_value() && fits),
                     "a poke is taken exactly for an item held and a text that fits");
        const std::optional<std::string> now = buffer.Request(item);
        if (item == "dde_trigger") {
            fuzz::ExpectEqual("0", *now, "the trigger is reset after every poke");
            fuzz::ExpectEqual("0", model.dde_trigger.caption, "the main window's trigger too");
        } else if (taken) {
            fuzz::ExpectEqual(value, *now, "the buffer holds what was set");
        } else {
            fuzz::Expect(now == old, "a refused poke changes nothing");
        }
    }
    return 0;
}
