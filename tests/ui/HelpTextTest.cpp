// The stored help text itself: its section format, the order of the sections, that
// every topic of the help window's tree finds its section, and the lines whose
// exact wording the window's behaviour depends on.

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include "ui/TForm2.h"

namespace {

// This string passes the bracket and length tests of a header, so IsHeader has to exclude it by
// value. Without that, each section's end would read as the start of a section named by the
// backslash.
const QString kTerminator = QStringLiteral("[\\]");

// One section as Sections cuts it out. The body holds neither the header nor the terminator but
// keeps blank lines, so the first formula line usually sits at index 1, behind an empty line.
struct Section {
    QString name;
    qsizetype headerLine;  // index of the header line
    QStringList body;
};

// The length test demands at least one character between the brackets, so "[]" is not a header.
bool IsHeader(const QString& line) {
    return line.size() > 2 && line.startsWith(QLatin1Char('[')) &&
           line.endsWith(QLatin1Char(']')) && line != kTerminator;
}

// Splits the text into sections; reports the first format fault in `fault`.
QList<Section> Sections(const QStringList& lines, QString& fault) {
    // On a fault the sections completed so far are returned and the broken one is dropped. On
    // success `fault` is left untouched, so the caller must pass an empty string and test it
    // afterwards.
    QList<Section> sections;
    qsizetype i = 0;
    while (i < lines.size()) {
        if (lines[i].isEmpty()) {  // blank lines between sections
            ++i;
            continue;
        }
        if (!IsHeader(lines[i])) {
            fault = QStringLiteral("line %1 outside a section: %2").arg(i + 1).arg(lines[i]);
            return sections;
        }
        // Strips the two brackets: "[Keys]" has 6 characters, so mid(1, 4) gives "Keys".
        Section section{lines[i].mid(1, lines[i].size() - 2), i, {}};
        for (++i; i < lines.size() && lines[i] != kTerminator; ++i) {
            // A header before the terminator means that the terminator was forgotten. Without this
            // check the following section would silently become part of this body.
            if (IsHeader(lines[i])) {
                fault = QStringLiteral("header inside section %1").arg(section.name);
                return sections;
            }
            section.body << lines[i];
        }
        // The loop above also ends when the lines run out, and then there is no terminator at
        // index i to step over.
        if (i == lines.size()) {
            fault = QStringLiteral("section %1 has no terminator").arg(section.name);
            return sections;
        }
        // Steps over the terminator. Left in place, it would be reported as a line outside a
        // section, since IsHeader rejects it.
        ++i;
        sections << section;
    }
    return sections;
}

// Compares exactly, including case, and gives nullptr for an unknown name. The pointer refers into
// the list passed in, so it holds only while that list lives and stays unchanged.
const Section* Find(const QList<Section>& sections, const QString& name) {
    for (const Section& section : sections)
        if (section.name == name) return &section;
    return nullptr;
}

}  // namespace

class HelpTextTest : public QObject {
    Q_OBJECT

private:
    // Both lists are filled once by initTestCase, which Qt Test runs before the tests; a failure
    // there keeps the tests from running on half-parsed text.
    QStringList lines;
    QList<Section> sections;

private slots:
    void initTestCase() {
        lines = TForm2::StoredHelpText();
        // An empty text has no format fault, so Sections alone would accept it; this lower bound
        // catches text that is missing or badly cut.
        QVERIFY(lines.size() > 100);
        QString fault;
        sections = Sections(lines, fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void sectionsFollowTheFormatInTheirOrder() {
        const QStringList order{"Introduction",
                                "Keys",
                                "Functions",
                                "Variables and Functions",
                                "Degrees",
                                "Phasors",
                                "Parallel",
                                "Notation",
                                "Copying",
                                "Addition",
                                "Subtraction",
                                "Multiplication",
                                "Division",
                                "Power",
                                "Exponential",
                                "Nat. Logarithm",
                                "Square",
                                "Squareroot",
                                "Sine",
                                "Cosine",
                                "Tangent",
                                "Cotangent",
                                "Hyperbolic Sine",
                                "Hyperbolic Cosine",
                                "Hyperbolic Tangent",
                                "Hyperbolic Cotangent",
                                "Real Part",
                                "Imaginary Part",
                                "Absolute",
                                "Argument (Phase)",
                                "Complex Conjugate",
                                "Imaginary Unit",
                                "Circumference/Diameter of Circle",
                                "Base of Natural Logarithms",
                                "Euler's Constant",
                                "Information",
                                "Features",
                                "THE LEGAL DISCLAIMER"};
        QStringList names;
        QSet<QString> unique;
        for (const Section& section : sections) {
            names << section.name;
            // Lower case, because the topic lookup in the next test ignores case: of two headers
            // differing only in case, the second could not be reached.
            unique.insert(section.name.toLower());
            // Has to come before body.first() below, which needs a non-empty list.
            QVERIFY2(!section.body.isEmpty(), qPrintable(section.name));
            // Every body starts with an empty line, except the introduction's.
            const bool startsEmpty = section.body.first().isEmpty();
            QVERIFY2(startsEmpty == (section.name != QLatin1String("Introduction")),
                     qPrintable(section.name));
        }
        QCOMPARE(names, order);
        // The set drops duplicates, so equal sizes mean that no two names are the same when case
        // is ignored.
        QCOMPARE(unique.size(), names.size());
    }

    void everyTopicOfTheTreeFindsItsSectionAndNoGroupDoes() {
        TForm2 form;
        const auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        QVERIFY(tree != nullptr);
        int leaves = 0;
        // The iterator walks through groups and leaves alike, and its constructor needs a
        // non-const tree, hence the cast.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it) {
            const QString node = (*it)->text(0);
            const QString header = QLatin1Char('[') + node + QLatin1Char(']');
            // The header must be escaped: unescaped, "[Keys]" would be a character class matching
            // a single letter, and the parentheses in "Argument (Phase)" would form a group. The
            // anchors demand the whole line.
            const qsizetype found = lines.indexOf(
                QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(header)),
                                   QRegularExpression::CaseInsensitiveOption));
            const bool isTopic = (*it)->childCount() == 0;
            // Checks both directions at once: a leaf without a section fails, and so does a group
            // whose name has one. After it, a topic's `found` is a valid index.
            QVERIFY2((found >= 0) == isTopic, qPrintable(node));
            if (!isTopic) continue;
            ++leaves;
            // The first match is the section's own header, not a line of some body.
            QVERIFY2(IsHeader(lines[found]), qPrintable(node));
        }
        // As many leaves as names in the order test above. It also catches an empty tree, for
        // which the loop would check nothing.
        QCOMPARE(leaves, 38);
    }

    void linesArePlainAsciiAndFormulasIndented() {
        // Allows tab and the characters from space to tilde; the star lets empty lines pass.
        const QRegularExpression printable(QStringLiteral("^[\\t\\x20-\\x7E]*$"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString where = QStringLiteral("line %1: %2").arg(i + 1).arg(lines[i]);
            QVERIFY2(printable.match(lines[i]).hasMatch(), qPrintable(where));
            QVERIFY2(!lines[i].endsWith(QLatin1Char(' ')), qPrintable(where));
            // A continuation line of a formula stands right of its left-hand side.
            if (lines[i].trimmed().startsWith(QLatin1Char('=')))
                QVERIFY2(lines[i].startsWith(QLatin1String("\t\t")), qPrintable(where));
        }
    }

    void sectionsWithAFixedWording() {
        // The parentheses around the braced list keep the macro from splitting it at its commas.
        QCOMPARE(Find(sections, "Addition")->body,
                 (QStringList{"", "\tz1+z2", "\t\t=x1+x2+i(y1+y2)"}));

        const QStringList features = Find(sections, "Features")->body;
        // An empty line, one introductory line and seven list items, at indices 2 to 8.
        QCOMPARE(features.size(), 9);
        QVERIFY(!features[1].isEmpty() && !features[1].startsWith(QLatin1Char('\t')));
        for (qsizetype i = 2; i < features.size(); ++i)
            QVERIFY2(features[i].startsWith(QLatin1String("\t- ")), qPrintable(features[i]));

        // Two paragraphs in capitals.
        const QStringList disclaimer = Find(sections, "THE LEGAL DISCLAIMER")->body;
        int paragraphs = 0;
        // Starts at 1 because each line is compared with the one before. A paragraph is counted
        // where text follows an empty line, so several blank lines in a row still separate only
        // two paragraphs.
        for (qsizetype i = 1; i < disclaimer.size(); ++i) {
            QCOMPARE(disclaimer[i], disclaimer[i].toUpper());
            if (!disclaimer[i].isEmpty() && disclaimer[i - 1].isEmpty()) ++paragraphs;
        }
        QCOMPARE(paragraphs, 2);

        struct ConstantSection {
            const char* name;
            const char* line;
        };
        // The whole body is compared below, so these sections may hold nothing but the empty line
        // and the constant.
        const ConstantSection constants[] = {
            {"Circumference/Diameter of Circle", "\tpi=3.14159265358979....."},
            {"Base of Natural Logarithms", "\te=2.71828182845905....."},
            {"Euler's Constant", "\tC=0.57721566490153....."},
        };
        for (const ConstantSection& constant : constants)
            QCOMPARE(Find(sections, constant.name)->body, (QStringList{"", constant.line}));
    }
};

QTEST_MAIN(HelpTextTest)
#include "HelpTextTest.moc"
