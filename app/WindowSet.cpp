#include "WindowSet.h"

#include "AJSNWendrake.h"
#include "FebWendrake.h"
#include "NoLettersForm.h"
#include "WendrakeForm.h"
#include "YearWendrake.h"
#include "mdyWendrake.h"

TWendrakeForm* WendrakeForm = nullptr;
TmdyWendrake* mdyWendrake = nullptr;
TYearWendrake* YearWendrake = nullptr;
TAJSNWendrake* AJSNWendrake = nullptr;
TFebWendrake* FebWendrake = nullptr;
TNoLettersForm* NoLettersForm = nullptr;

WindowSet::WindowSet()
    : mainWindow_(std::make_unique<TWendrakeForm>()) {
    WendrakeForm = mainWindow_.get();
    mdyWendrake = new TmdyWendrake(WendrakeForm);
    YearWendrake = new TYearWendrake(WendrakeForm);
    AJSNWendrake = new TAJSNWendrake(WendrakeForm);
    FebWendrake = new TFebWendrake(WendrakeForm);
    NoLettersForm = new TNoLettersForm(WendrakeForm);
}

WindowSet::~WindowSet() {
    mainWindow_.reset();
    WendrakeForm = nullptr;
    mdyWendrake = nullptr;
    YearWendrake = nullptr;
    AJSNWendrake = nullptr;
    FebWendrake = nullptr;
    NoLettersForm = nullptr;
}
