#include "core/SynonymFilter.h"

SynonymCriterion SetzeSynonymFilter(const QString& idCell, int sprachNr) {
    SynonymCriterion c;
    c.sprache = sprachNr;
    bool ok = false;
    const qint64 id = idCell.toLongLong(&ok);
    if (ok && idCell != QLatin1String("*")) {
        c.none = false;
        c.vid = id;
    }
    return c;
}

QString SynonymCriterion::where() const {
    return none ? QStringLiteral("0") : QStringLiteral("VID = ? AND Sprache = ?");
}

QVariantList SynonymCriterion::values() const {
    return none ? QVariantList{} : QVariantList{vid, sprache};
}

QString SynonymCriterion::text() const {
    return none ? QStringLiteral("Sprache=99")
                : QStringLiteral("VID=%1 AND Sprache=%2").arg(vid).arg(sprache);
}
