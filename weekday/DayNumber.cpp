#include "weekday/DayNumber.h"

std::int16_t DayNumber = 0;
