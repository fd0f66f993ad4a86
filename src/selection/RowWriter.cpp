/*
 * Fills the cell texts of a list row from an entry's stored values, and copies one language side
 * of the current selection record into the current grid row. writeExpression cuts each part first
 * and builds the expression from the cut parts, so an expression cell always agrees with its part
 * cells. write uses it for both language sides, and SetzeAusdruckAusDBinGrid uses it for one side.
 */
#include "RowWriter.h"

#include "core/Expression.h"
#include "core/Global.h"
#include "core/Utilities.h"
#include "list/Liste.h"
#include "platform/LxbError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "shell/Form1.h"

#include <QCoreApplication>

namespace RowWriter {

// partCells must point at four strings in a row. Callers pass the address of a prefix cell, so the
// four part columns must be adjacent indices; SetzeAusdruckAusDBinGrid relies on the same thing
// with base + k.
void writeExpression(const std::array<QString, 4>& parts, QString& expression, QString* partCells) {
    for (size_t k = 0; k < 4; ++k)
        partCells[k] = CutToLength(parts[k], MaxLenSprachteil);
    expression = extract(generiereAusdruck(partCells[0], partCells[1], partCells[2], partCells[3]));
}

void write(const EntryRecord& rec, ListRowCells& cells) {
    // The marker is cleared and every other cell is overwritten, so a cells array reused from an
    // earlier row carries nothing over.
    cells[ListCol::Marker].clear();
    cells[ListCol::ID] = QString::number(rec.id);
    writeExpression(rec.lang1, cells[ListCol::Spanisch], &cells[ListCol::Spanisch_Prefix]);
    writeExpression(rec.lang2, cells[ListCol::Deutsch], &cells[ListCol::Deutsch_Prefix]);
    cells[ListCol::Wortart] = CutToLength(extract(rec.wortart), MaxLenWortart);
    cells[ListCol::Beispielsatz] = CutToLength(extract(rec.beispielsatz), MaxLenBeispielsatz);
    cells[ListCol::Zusatzinfo] = CutToLength(extract(rec.zusatzinfo), MaxLenZusatzinfo);
    cells[ListCol::Quelle] = CutToLength(extract(rec.quelle), MaxLenQuelle);
    // The _mod columns keep the stored text as the key, while the columns beside them show the
    // formatted date.
    cells[ListCol::Eingabe_mod] = rec.eingabedatum;
    cells[ListCol::Eingabedatum] = FormatDBDate(rec.eingabedatum);
    cells[ListCol::Aenderung_mod] = rec.aenderungsdatum;
    cells[ListCol::Aenderungsdatum] = FormatDBDate(rec.aenderungsdatum);
    // An entry without a stored score shows "6".
    cells[ListCol::Score] = rec.score.isEmpty() ? QStringLiteral("6") : rec.score;
    cells[ListCol::Bereich] = rec.bereiche;
    cells[ListCol::GrammatikalischeAttribute] = rec.grammatikalisch;
    cells[ListCol::FunktionaleAttribute] = rec.funktional;
}

} // namespace RowWriter

// Throws LxbError 3420 before touching the grid when no selection recordset is open.
void SetzeAusdruckAusDBinGrid(int lang) {
    Form1* f = Forms::form1();
    Recordset* rs = f->clsdb.rsKopieren.get();
    if (!rs)
        throw LxbError(3420, QCoreApplication::translate("CQuery", "There is no selection open."));
    const bool one = lang == 1;
    const QString names[4] = {one ? f->lang1_prefix : f->lang2_prefix, one ? f->lang1_main : f->lang2_main,
                              one ? f->lang1_suffix : f->lang2_suffix,
                              one ? f->lang1_comment : f->lang2_comment};
    std::array<QString, 4> parts;
    // Each part is read by its field name from the recordset's current record.
    for (size_t k = 0; k < 4; ++k)
        parts[k] = rs->text(names[k]);
    QString expression;
    QString cells[4];
    RowWriter::writeExpression(parts, expression, cells);
    FlexGrid& g = *Forms::liste()->MSFlexGrid1;
    const int row = g.Row();
    const int base = one ? ListCol::Spanisch_Prefix : ListCol::Deutsch_Prefix;
    // The expression goes into whatever column is current; the parts go into the four columns from
    // base onward.
    g.setTextMatrix(row, g.Col(), expression);
    for (int k = 0; k < 4; ++k)
        g.setTextMatrix(row, base + k, cells[k]);
}
