#pragma once

// The dialogs that explain a refused input, named as the window set names them.
enum class MessageDialog {
    mdyWendrake,   // a month, a date or the year is missing
    YearWendrake,  // year outside 1901-2099
    AJSNWendrake,  // day 31 in a thirty-day month
    FebWendrake,   // February too long
    NoLettersForm, // year text is not a number
};
