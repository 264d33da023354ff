#pragma once

// How settings files hold the values of a window: numbers with a full stop, flags as
// "True"/"False" or "-1"/"0", and the readings back that the program has always made of
// them.

#include <string>
#include <string_view>

namespace storage {

// "True" (any letter case) or a nonzero number read as true; "False" or 0 as false;
// anything else gives the fallback.
bool ReadsAsTrue(std::string_view stored, bool fallback);

// A stored number read with a full stop only, rounded to a whole number, a half to the
// even one, and held within the range of an int.
int StoredWholeNumber(std::string_view stored);

// A box's text as a file holds numbers: its separator turned into a full stop.
std::string Dotted(std::string_view boxText, char decimalSeparator);

// The leading number of a box's text, read with a full stop, in its normal form.
std::string WholePart(std::string_view boxText, char decimalSeparator);

std::string_view TrueOrFalse(bool value);
std::string_view MinusOneOrZero(bool value);

}  // namespace storage
