#include "core/decimal_separator.h"

namespace core {

namespace {
char gDecimalSeparator = '.';
}

char DecimalSeparator() { return gDecimalSeparator; }

void SetDecimalSeparator(char separator) { gDecimalSeparator = separator; }

ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : previous_(gDecimalSeparator) {
    gDecimalSeparator = separator;
}

ScopedDecimalSeparator::~ScopedDecimalSeparator() { gDecimalSeparator = previous_; }

}  // namespace core
