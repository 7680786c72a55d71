#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon ProgramWindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        // Read as PNG by Qt's own reader: left to guess the format, the reader would load
        // and ask every image format plugin first.
        QImageReader reader(QStringLiteral(":/icons/wendrake-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
