/*
 * Builds random text for the monkey from pieces read once from a shared JSON file. SharedPieces
 * loads three lists on first use and stops the run if the file cannot be opened. Mix joins a
 * random number of pieces, each drawn from a randomly chosen list. The public functions pick the
 * lists and the maximum count. All draws use the caller's generator, so the same seed gives the
 * same text.
 */
#include "monkey_texts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace monkey_texts {

namespace {

// The pieces of text, shared with the web page's monkey.
struct Pieces {
    QStringList typed;
    QStringList composed;
    QStringList pastedOnly;
};

const Pieces& SharedPieces() {
    // The lambda runs once, on the first call; a key missing from the JSON yields an empty list.
    static const Pieces pieces = [] {
        QFile file(QStringLiteral(OHM_DRILL_MONKEY_TEXTS));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", OHM_DRILL_MONKEY_TEXTS);
        }
        const QJsonObject shared = QJsonDocument::fromJson(file.readAll()).object();
        const auto list = [&](const char* key) {
            QStringList texts;
            for (const QJsonValue& text : shared[QLatin1String(key)].toArray()) {
                texts << text.toString();
            }
            return texts;
        };
        return Pieces{list("typed"), list("composed"), list("pastedOnly")};
    }();
    return pieces;
}

QString Pick(const QStringList& list, std::mt19937_64& random) {
    return list[std::uniform_int_distribution<qsizetype>(0, list.size() - 1)(random)];
}

QString Mix(const QList<const QStringList*>& lists, int maxPieces, std::mt19937_64& random) {
    // With maxPieces 8, from one to eight pieces are joined. The list is drawn again for each
    // piece, so a Pasted text can mix all three lists.
    const int pieces = std::uniform_int_distribution<int>(1, maxPieces)(random);
    QString text;
    for (int i = 0; i < pieces; ++i) {
        const QStringList* list =
            lists[std::uniform_int_distribution<qsizetype>(0, lists.size() - 1)(random)];
        text += Pick(*list, random);
    }
    return text;
}

} // namespace

QString Typed(std::mt19937_64& random) {
    return Mix({&SharedPieces().typed}, 8, random);
}

QString Composed(std::mt19937_64& random) {
    return Mix({&SharedPieces().composed}, 6, random);
}

QString Pasted(std::mt19937_64& random) {
    const Pieces& pieces = SharedPieces();
    return Mix({&pieces.typed, &pieces.composed, &pieces.pastedOnly}, 24, random);
}

QString HugePaste(std::mt19937_64& random) {
    constexpr qsizetype kSize = 100 * 1024;
    QString text;
    text.reserve(kSize + 64);
    // Cases 0 and 1 stop at exactly 102400 characters, since they grow by one or two characters
    // from an even start. The default case may pass that size by one whole Pasted text.
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0: // a page of digits, perhaps after a point
        if (random() % 2 == 0) {
            text += QStringLiteral("0.");
        }
        while (text.size() < kSize) {
            text += QChar(u'0' + static_cast<char16_t>(random() % 10));
        }
        break;
    case 1: // keypad digits, a blank before each
        while (text.size() < kSize) {
            text += QChar(u' ');
            text += QChar(u'0' + static_cast<char16_t>(random() % 10));
        }
        break;
    default: // anything
        while (text.size() < kSize) {
            text += Pasted(random);
        }
        break;
    }
    return text;
}

} // namespace monkey_texts
