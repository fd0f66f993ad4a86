#include "BenchContext.h"
#include "ListFill.h"
#include "Operations.h"
#include "core/Global.h"
#include "list/Liste.h"
#include "platform/Settings.h"
#include "selection/CSelection.h"
#include "selection/Form2.h"
#include "shell/Form1.h"
#include "shell/ValueLists.h"

#include <QComboBox>
#include <QListWidget>
#include <memory>

// lessons_save, lessons_list, lessons_load, lessons_delete (group lessons): the stored selections
// of the selection window. 200 lessons of 20 areas each are stored for the file; the timed lesson
// chooses 250 of 2,000 areas offered by the area list. Each operation times CSelection alone.
namespace {

constexpr int kAreas = 2000;
constexpr int kChosen = 250;
constexpr int kStored = 200;
const QString kName = QStringLiteral("Bench lesson");

QString area(int i) {
    return QStringLiteral("Area %1").arg(i, 4, 10, QLatin1Char('0'));
}

struct Shared {
    bool ready = false;
    LessonData lesson; // the timed lesson: 250 areas and a text of each kind
    std::unique_ptr<QComboBox> box;
};

// The vocabulary opened in the selection window, the areas offered and the stored lessons (once).
Form2* prepare(BenchContext& ctx, Shared& s) {
    const QString path = ctx.cleanFile();
    if (!ListFill::isOpenInForm1(path)) {
        ListFill::openInForm1(path);
        s.ready = false;
    }
    Form2* f = Forms::form2();
    if (s.ready)
        return f;
    Forms::liste()->GetProperties();
    QStringList areas;
    for (int i = 0; i < kAreas; ++i)
        areas << area(i);
    ValueLists::AddAllToComboBoxes(areas, QStringLiteral("Bereich"));
    DeleteSetting(AppName, QStringLiteral("Queries"));
    LessonStore store(AppName, Forms::form1()->DBName);
    for (int n = 0; n < kStored; ++n) {
        LessonData d;
        for (int i = 0; i < 20; ++i)
            d.lists[1] << area((n * 20 + i) % kAreas);
        d.lang1[1] = QStringLiteral("a*");
        store.store(QStringLiteral("Stored %1").arg(n), d);
    }
    for (int i = 0; i < kChosen; ++i)
        s.lesson.lists[1] << area(i * (kAreas / kChosen));
    s.lesson.lang1[1] = QStringLiteral("*e*");
    s.lesson.beispielsatz = QStringLiteral("*");
    f->initialisiere();
    s.ready = true;
    return f;
}

void expect(bool ok, const QString& what) {
    if (!ok)
        throw BenchFailure(what);
}

} // namespace

std::vector<BenchOperation> lessonsOperations(BenchContext& ctx) {
    auto s = std::make_shared<Shared>();
    std::vector<BenchOperation> ops(4);
    for (BenchOperation& op : ops)
        op.group = QStringLiteral("lessons");

    // Save: the window's criteria written as a new lesson.
    ops[0].name = QStringLiteral("lessons_save");
    ops[0].setUp = [&ctx, s] {
        Form2* f = prepare(ctx, *s);
        LessonStore(AppName, Forms::form1()->DBName).remove(kName);
        f->Command2_Click();
        f->selection().toForm(s->lesson);
        f->cmbName->setEditText(kName);
    };
    ops[0].run = [] { Forms::form2()->selection().StoreFromForm2ToRegistry(); };
    ops[0].tearDown = [s] {
        const auto d = LessonStore(AppName, Forms::form1()->DBName).load(kName);
        expect(d && d->lists[1].size() == kChosen,
               QStringLiteral("lessons_save stored no lesson of 250 areas"));
    };

    // List: every name of the file into an empty box.
    ops[1].name = QStringLiteral("lessons_list");
    ops[1].setUp = [&ctx, s] {
        prepare(ctx, *s);
        s->box = std::make_unique<QComboBox>();
    };
    ops[1].run = [s] {
        Forms::form2()->selection().AddAllAuswahlToCtrl(Forms::form1()->DBName, s->box.get());
    };
    ops[1].tearDown = [s] {
        expect(s->box->count() == kStored + 1,
               QStringLiteral("lessons_list listed %1 of %2 lessons").arg(s->box->count()).arg(kStored + 1));
        s->box.reset();
    };

    // Load: the lesson named in the lesson box into the window.
    ops[2].name = QStringLiteral("lessons_load");
    ops[2].setUp = [&ctx, s] {
        Form2* f = prepare(ctx, *s);
        if (!LessonStore(AppName, Forms::form1()->DBName).contains(kName))
            LessonStore(AppName, Forms::form1()->DBName).store(kName, s->lesson);
        f->Command2_Click();
        if (f->cmbName->findText(kName) < 0)
            ValueLists::insertSorted(f->cmbName, kName);
        f->cmbName->setEditText(kName);
    };
    ops[2].run = [] {
        if (!Forms::form2()->selection().SetAllFromRegistryToForm2())
            throw BenchFailure(QStringLiteral("lessons_load found no lesson"));
    };
    ops[2].tearDown = [] {
        const int n = Forms::form2()->lstBereichRechts->count();
        expect(n == kChosen, QStringLiteral("lessons_load chose %1 of %2 areas").arg(n).arg(kChosen));
    };

    // Delete: the lesson's index key and sections, and its name out of the lesson box.
    ops[3].name = QStringLiteral("lessons_delete");
    ops[3].setUp = [&ctx, s] {
        Form2* f = prepare(ctx, *s);
        LessonStore(AppName, Forms::form1()->DBName).store(kName, s->lesson);
        if (f->cmbName->findText(kName) < 0)
            ValueLists::insertSorted(f->cmbName, kName);
    };
    ops[3].run = [] { Forms::form2()->selection().DeleteRegistryEntry(kName); };
    ops[3].tearDown = [] {
        expect(!LessonStore(AppName, Forms::form1()->DBName).contains(kName) &&
                   Forms::form2()->cmbName->findText(kName) < 0,
               QStringLiteral("lessons_delete left the lesson"));
    };
    return ops;
}
