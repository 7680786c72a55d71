// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#include "accessibility/AccessibleDialog.h"

#include <QDialog>

namespace {

constexpr char kAlert[] = "accessibleAlert";

} // namespace

AccessibleDialog::AccessibleDialog(QDialog* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog) {}

QAccessibleInterface* AccessibleDialog::create(const QString& className, QObject* object) {
    auto* dialog = qobject_cast<QDialog*>(object);
    if (className != QLatin1String("RememberingDialog") || !dialog) {
        return nullptr;
    }
    return new AccessibleDialog(dialog); // owned by Qt's accessibility cache
}

void AccessibleDialog::tellAsAlert(QDialog* dialog) { dialog->setProperty(kAlert, true); }

QAccessible::Role AccessibleDialog::role() const {
    return widget()->property(kAlert).toBool() ? QAccessible::AlertMessage : QAccessible::Dialog;
}
