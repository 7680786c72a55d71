// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QDialog;

// What screen readers are told of the program's dialogs: a dialog, or, for one that refuses the
// user's input, an alert, as Qt tells of its own message boxes. Orca reads an alert's text once
// as it opens; a dialog's description, Orca 48 reads twice (its dialog's text, then its
// description again from its cache).
class AccessibleDialog : public QAccessibleWidget {
public:
    explicit AccessibleDialog(QDialog* dialog);

    // The factory Qt asks for the accessible interface of each object.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    // Has the dialog told as an alert. Read each time it is asked, so that an interface made
    // while the dialog is being built tells it too.
    static void tellAsAlert(QDialog* dialog);

    QAccessible::Role role() const override;
};
