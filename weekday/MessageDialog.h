#pragma once

#include <string_view>

// The dialogs that explain a refused input.
enum class MessageDialog {
    mdyWendrake,   // a month, a date or the year is missing
    YearWendrake,  // year outside 1901-2099
    AJSNWendrake,  // day 31 in a thirty-day month
    FebWendrake,   // February too long
    NoLettersForm, // year text is not a number
};

// The name of the dialog's window, as the window set and the window itself carry it.
constexpr std::string_view NameOf(MessageDialog dialog) {
    switch (dialog) {
    case MessageDialog::mdyWendrake:
        return "mdyWendrake";
    case MessageDialog::YearWendrake:
        return "YearWendrake";
    case MessageDialog::AJSNWendrake:
        return "AJSNWendrake";
    case MessageDialog::FebWendrake:
        return "FebWendrake";
    case MessageDialog::NoLettersForm:
        return "NoLettersForm";
    }
    return {};
}
