// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/AlertSound.h"
#include "weekday/OkCommandWindow.h"

#include <QMainWindow>
#include <functional>

class AnswerLine;
class GlyphButton;
class ListBox;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;

// The main window: month, date and year inputs, the three command buttons, the menu bar
// and the answer line.
class TWendrakeForm : public QMainWindow, public OkCommandWindow {
    Q_OBJECT

public:
    explicit TWendrakeForm(QWidget* parent = nullptr);

    // The alert sound; tests replace it to count beeps.
    void setAlertSound(std::function<void()> sound);

    // OkCommandWindow
    int monthIndex() const override;
    void setMonthIndex(int index) override;
    int dateIndex() const override;
    void setDateIndex(int index) override;
    std::u16string yearText() const override;
    void setYearText(std::u16string_view text) override;
    void setAnswerLine(std::string_view sentence) override;
    void announceAnswer() override;
    void setWindowColour(Rgb colour) override;
    void showRefusal(Refusal refusal) override;
    void beep() override;

public slots:
    void OKbuttClick();
    void CloseButtClick();
    void WhatdoClick();
    void AboutClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(QWidget* client);
    void createStaticTexts(QWidget* client);
    void nameInputsByTheirLabels();
    void setTabOrders();
    void createMenu();
    GlyphButton* focusedButton() const;
    bool pressButtonByAccessLetter(const QKeyEvent& event);
    // Marks the button that Enter would press now.
    void markDefaultButton();

    QWidget* client_ = nullptr;
    ListBox* MonthListBox = nullptr;
    ListBox* DateListBox = nullptr;
    QLineEdit* YearEdit = nullptr;
    GlyphButton* OKbutt = nullptr;
    GlyphButton* CloseButt = nullptr;
    GlyphButton* HelpButt = nullptr;
    QLabel* MonthLabel = nullptr;
    QLabel* DateLabel = nullptr;
    QLabel* YearLabel = nullptr;
    AnswerLine* MessageLabel = nullptr;
    QMenu* FileMenuItem = nullptr;
    QAction* Exit2 = nullptr;
    QMenu* Help1 = nullptr;
    QAction* Whatdo = nullptr;
    QAction* About = nullptr;
    AlertSound systemSound_;
    std::function<void()> alertSound_;
};
