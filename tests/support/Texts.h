// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// What a secondary window shows, read from texts.json, where each text is written once for
// every suite and for the screen-reader check.
struct WindowTexts {
    QString caption;
    QStringList lines;  // of the text box, as the box holds them
    QJsonObject labels; // label texts by the label's name

    QString label(const char* name) const { return labels.value(QLatin1String(name)).toString(); }
    // The lines as one sentence, the way a screen reader reads the box: trimmed and joined
    // by single spaces, the empty ones left out.
    QString spoken() const {
        QStringList words;
        for (const QString& line : lines) {
            if (!line.trimmed().isEmpty()) {
                words << line.trimmed();
            }
        }
        return words.join(QLatin1Char(' '));
    }
};

inline WindowTexts TextsOf(const QString& window) {
    QFile file(QStringLiteral(WENDRAKE_TEXTS_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", WENDRAKE_TEXTS_FILE);
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    const QJsonObject entry =
        document.object().value("windows").toObject().value(window).toObject();
    if (error.error != QJsonParseError::NoError || entry.isEmpty()) {
        qFatal("%s holds no texts for %s: %s", WENDRAKE_TEXTS_FILE, qPrintable(window),
               qPrintable(error.errorString()));
    }
    WindowTexts texts{entry.value("caption").toString(), {}, entry.value("labels").toObject()};
    for (const QJsonValue& line : entry.value("lines").toArray()) {
        texts.lines << line.toString();
    }
    return texts;
}
