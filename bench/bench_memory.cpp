// Resident memory over 100,000 answers and 10,000 refusals through the OK command, the
// refusal dialogs closed by a timer as soon as they open.
#include "MainWindowDriver.h"
#include "ModalRecorder.h"
#include "ResidentMemory.h"

#include <QApplication>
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
    const long start = ResidentKib();
    Answers(*WendrakeForm, 50000);
    const long halfAnswers = ResidentKib();
    Answers(*WendrakeForm, 50000);
    const long answers = ResidentKib();
    long shown = Refusals(*WendrakeForm, user, 5000);
    const long halfRefusals = ResidentKib();
    shown += Refusals(*WendrakeForm, user, 5000);
    const long refusals = ResidentKib();
    std::printf(
        "resident memory after warm-up: %ld KiB\n"
        "100,000 answers: %+ld KiB then %+ld KiB per 50,000\n"
        "10,000 refusals: %+ld KiB then %+ld KiB per 5,000 (%lld dialogs shown and closed)\n",
        start, halfAnswers - start, answers - halfAnswers, halfRefusals - answers,
        refusals - halfRefusals, static_cast<long long>(shown));
    return 0;
}
