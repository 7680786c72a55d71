// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// Where the main window's controls stand, relative to the client area below the menu bar.
// They keep these places when the window is resized.
namespace MainWindowLayout {

inline constexpr QRect OuterBounds{224, 116, 526, 365}; // screen coordinates, frame included

inline constexpr QRect MonthListBox{128, 40, 121, 97};
inline constexpr QRect DateListBox{368, 40, 57, 97};
inline constexpr QRect YearEdit{288, 160, 121, 24};
inline constexpr QRect OKbutt{64, 208, 89, 33};
inline constexpr QRect CloseButt{208, 208, 89, 33};
inline constexpr QRect HelpButt{352, 208, 89, 33};
inline constexpr QRect MonthLabel{16, 40, 100, 16};
inline constexpr QRect DateLabel{264, 40, 90, 16};
inline constexpr QRect YearLabel{32, 160, 243, 16};
inline constexpr QRect MessageLabel{125, 255, 4, 16}; // grows to the right with its text

} // namespace MainWindowLayout
