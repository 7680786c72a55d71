// SPDX-FileCopyrightText: 2026 The Wendrake developers
// SPDX-License-Identifier: MIT

// The process's memory (private and PSS, RSS for reference) over 100,000 answers and
// 10,000 refusals through the OK command, the refusal dialogs closed by a timer as soon as
// they open.
//
// A page of a file counts as private while no other process maps it, so that what else
// runs on the machine would move the private figure by megabytes. While it measures, the
// benchmark therefore has a second process of its own (itself, started with --hold-files)
// hold every file it maps, each page touched, as the other programs of a desktop would.
#include "MainWindowDriver.h"
#include "ModalRecorder.h"
#include "ProcessMemory.h"
#include "accessibility/AccessibleFactories.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view kHoldFiles = "--hold-files";

// The holding process: maps the files named on standard input, one a line up to an empty
// line, touches each of their pages, says so, and keeps them until its input ends.
int HoldFiles() {
    const long page = sysconf(_SC_PAGESIZE);
    for (std::string path; std::getline(std::cin, path) && !path.empty();) {
        const int file = open(path.c_str(), O_RDONLY);
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0 || status.st_size == 0) {
            continue;
        }
        const auto size = static_cast<size_t>(status.st_size);
        const void* pages = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
        close(file);
        if (pages == MAP_FAILED) {
            continue;
        }
        for (size_t offset = 0; offset < size; offset += static_cast<size_t>(page)) {
            static_cast<const volatile char*>(pages)[offset];
        }
    }
    std::puts("held");
    std::fflush(stdout);
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    return 0;
}

// Starts the holding process on the files this process maps, but its own executable, and
// waits until it holds them.
void HoldMappedFiles(QProcess& holder) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    maps.open(QIODevice::ReadOnly);
    QStringList files;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const QString path = fields.size() == 6 ? QString::fromLocal8Bit(fields[5]) : QString();
        if (QFileInfo(path).isFile() && path != QCoreApplication::applicationFilePath() &&
            !files.contains(path)) {
            files << path;
        }
    }
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldFiles)});
    holder.write((files.join(QLatin1Char('\n')) + QStringLiteral("\n\n")).toLocal8Bit());
    if (!holder.waitForReadyRead(30000)) {
        qFatal("the process holding the mapped files did not start");
    }
}

void Answers(TWendrakeForm& form, int count) {
    for (int i = 0; i < count; ++i) {
        form.setMonthIndex(i % 12);
        form.setDateIndex(i % 28);
        form.setYearText(QString::number(1901 + i % 199).toStdU16String());
        form.OKbuttClick();
    }
}

// Returns how many dialogs were shown; the recorder's list is emptied as it goes, so that
// it does not grow itself.
long Refusals(TWendrakeForm& form, ModalRecorder& user, int count) {
    const char16_t* texts[] = {u"1800", u"abc", u""};
    long shown = 0;
    for (int i = 0; i < count; ++i) {
        form.setMonthIndex(3);
        form.setDateIndex(i % 2 ? 30 : 5);
        form.setYearText(texts[i % 3]);
        form.OKbuttClick();
        shown += user.events.size();
        user.events.clear();
    }
    return shown;
}

void PrintGrowth(const char* what, const std::array<ProcessMemory, 3>& at, const char* per) {
    std::printf("%s: private %+ld KiB then %+ld KiB, PSS %+ld KiB then %+ld KiB "
                "(RSS %+ld KiB then %+ld KiB) per %s\n",
                what, at[1].privateKib - at[0].privateKib, at[2].privateKib - at[1].privateKib,
                at[1].pssKib - at[0].pssKib, at[2].pssKib - at[1].pssKib,
                at[1].rssKib - at[0].rssKib, at[2].rssKib - at[1].rssKib, per);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && argv[1] == kHoldFiles) {
        return HoldFiles();
    }
    QApplication application(argc, argv);
    InstallAccessibleFactories();
    const WindowSet windows;
    ModalRecorder user;
    WendrakeForm->setAlertSound([] {});
    WendrakeForm->show();
    Answers(*WendrakeForm, 1000); // warm up: caches, glyphs, fonts
    Refusals(*WendrakeForm, user, 100);
    QProcess holder;
    HoldMappedFiles(holder);
    // In halves, so that a steady growth would show as two equal steps.
    std::array<ProcessMemory, 3> answers{ProcessMemory::now()};
    Answers(*WendrakeForm, 50000);
    answers[1] = ProcessMemory::now();
    Answers(*WendrakeForm, 50000);
    answers[2] = ProcessMemory::now();
    std::array<ProcessMemory, 3> refusals{answers[2]};
    long shown = Refusals(*WendrakeForm, user, 5000);
    refusals[1] = ProcessMemory::now();
    shown += Refusals(*WendrakeForm, user, 5000);
    refusals[2] = ProcessMemory::now();
    std::printf("after warm-up: private %ld KiB, PSS %ld KiB (RSS %ld KiB)\n",
                answers[0].privateKib, answers[0].pssKib, answers[0].rssKib);
    PrintGrowth("100,000 answers", answers, "50,000");
    PrintGrowth("10,000 refusals", refusals, "5,000");
    std::printf("(%lld dialogs shown and closed)\n", static_cast<long long>(shown));
    holder.closeWriteChannel();
    holder.waitForFinished();
    return 0;
}
