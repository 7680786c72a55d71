// The process's memory (private and PSS, RSS for reference) over 100,000 answers and
// 10,000 refusals through the OK command, the refusal dialogs closed by a timer as soon as
// they open.
#include "MainWindowDriver.h"
#include "ModalRecorder.h"
#include "ProcessMemory.h"

#include <QApplication>
#include <array>
#include <cstdio>

namespace {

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
    QApplication application(argc, argv);
    const WindowSet windows;
    ModalRecorder user;
    WendrakeForm->setAlertSound([] {});
    WendrakeForm->show();
    Answers(*WendrakeForm, 1000); // warm up: caches, glyphs, fonts
    Refusals(*WendrakeForm, user, 100);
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
    return 0;
}
