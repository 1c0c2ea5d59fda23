// The expression history: shell-like stepping, what is kept, the file across
// runs and across two processes, planted and unreadable files left alone, and
// Up and Down in the main window's expression field.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "UiTestSupport.h"
#include "component/TFreeOstrelin.h"
#include "ui/DefinitionsStore.h"
#include "ui/ExpressionHistory.h"
#include "ui/TForm1.h"

using uitest::Child;

namespace {

// Spelled out instead of taken from DefaultPath(), so that livesBesideTheSettingsFile() compares
// two independent values.
QString HistoryFile() {
    return uitest::ConfigFolder() + QStringLiteral("/ZORV/Brevanto-history.txt");
}

// A file that cannot be opened gives a marker text, so a missing file is not mistaken for an empty
// one.
QByteArray FileContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates the parent folders as needed and replaces old content. The QFile closes on leaving, so
// the bytes are in the file when the caller goes on to load it.
void WriteFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

}  // namespace

class ExpressionHistoryTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private:
    // One folder serves all tests of the run and is deleted with the test object. Path() therefore
    // names the same file in each test, and init() has to clear it.
    QTemporaryDir dir_;
    QString Path() const { return dir_.filePath(QStringLiteral("history.txt")); }

private slots:
    void initTestCase() { SetAboutBoxPresenter(&uitest::QuietAboutBox); }
    // Runs before each test and each data row. Only the two history files are removed; anything
    // else a test puts into dir_ stays, so it needs a name of its own.
    void init() {
        QFile::remove(Path());
        QFile::remove(HistoryFile());
    }

    void stepsLikeAShell() {
        // Without Load() the list starts empty; Add() still writes to the file.
        TExpressionHistory history(Path());
        QCOMPARE(history.Older(QStringLiteral("typed")), std::nullopt);  // nothing yet
        for (const char* text : {"1+1", "sin(3i+4)", "2*3"}) history.Add(QString::fromLatin1(text));

        // The argument is the text now in the field. The first step back saves it as the draft,
        // which Newer() hands out after the newest entry.
        QCOMPARE(history.Older(QStringLiteral("half typ")), QStringLiteral("2*3"));
        QCOMPARE(history.Older(QStringLiteral("2*3")), QStringLiteral("sin(3i+4)"));
        QCOMPARE(history.Older(QStringLiteral("sin(3i+4)")), QStringLiteral("1+1"));
        QCOMPARE(history.Older(QStringLiteral("1+1")), std::nullopt);  // stays at the oldest
        QCOMPARE(history.Newer(), QStringLiteral("sin(3i+4)"));
        QCOMPARE(history.Newer(), QStringLiteral("2*3"));
        // Past the newest: the text that was being typed, once.
        QCOMPARE(history.Newer(), QStringLiteral("half typ"));
        QCOMPARE(history.Newer(), std::nullopt);

        // Evaluating ends the stepping: the next step starts at the newest again.
        QCOMPARE(history.Older(QString()), QStringLiteral("2*3"));
        QCOMPARE(history.Older(QString()), QStringLiteral("sin(3i+4)"));
        // The newest entry is "2*3", so this is no repeat in a row and is appended. Stepping stood
        // on the older "sin(3i+4)"; had Add() not reset it, the next Older() would give "1+1".
        history.Add(QStringLiteral("sin(3i+4)"));
        QCOMPARE(history.Older(QStringLiteral("x")), QStringLiteral("sin(3i+4)"));
        QCOMPARE(history.Newer(), QStringLiteral("x"));
    }

    void keepsWhatAShellKeeps() {
        TExpressionHistory history(Path());
        // Traced: "1" is kept, the second "1" repeats it, the two blanks are dropped, "2" is kept,
        // "1" is kept because the last entry is now "2", and the final "1" repeats again.
        for (const char* text : {"1", "1", "", "   ", "2", "1", "1"})
            history.Add(QString::fromLatin1(text));
        // Blank texts are not kept, repeats in a row only once, others again.
        QCOMPARE(history.Entries(), (QStringList{"1", "2", "1"}));
        QCOMPARE(FileContent(Path()), QByteArray("1\n2\n1\n"));
    }

    void keepsTheNewestThousand() {
        QByteArray full;
        // Fills the file exactly to the limit with the numbers from 0, so each later Add() must
        // push out one old entry. Five additions drop 0 to 4, which leaves "5" as the first.
        for (int i = 0; i < TExpressionHistory::kMaxEntries; ++i)
            full += QByteArray::number(i) + '\n';
        WriteFile(Path(), full);
        TExpressionHistory history(Path());
        history.Load();
        for (int i = 0; i < 5; ++i) history.Add(QStringLiteral("new%1").arg(i));
        QCOMPARE(history.Entries().size(), TExpressionHistory::kMaxEntries);
        QCOMPARE(history.Entries().first(), QStringLiteral("5"));
        QCOMPARE(history.Entries().last(), QStringLiteral("new4"));

        TExpressionHistory next(Path());
        next.Load();
        // A fresh object must get the same list from the file alone, whether or not the file
        // itself was shortened.
        QCOMPARE(next.Entries(), history.Entries());
    }

    void readsWhatAnotherRunWrote_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("plain") << QByteArray("1+1\nsin(3i+4)\n") << QStringList{"1+1", "sin(3i+4)"};
        QTest::newRow("no final line break") << QByteArray("1\n2") << QStringList{"1", "2"};
        // The carriage return is stripped and blank lines are skipped before repeats are compared,
        // so the two "1" lines count as neighbours although blanks stand between them.
        QTest::newRow("CR LF, blank lines, repeats")
            << QByteArray("1\r\n\r\n1\n  \n2\n2\n") << QStringList{"1", "2"};
        // The three bytes E2 82 AC are the UTF-8 form of U+20AC, so they must come back as one
        // character.
        QTest::newRow("UTF-8") << QByteArray("2\xE2\x82\xAC\n") << QStringList{"2\u20AC"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void readsWhatAnotherRunWrote() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, entries);
        WriteFile(Path(), content);
        TExpressionHistory history(Path());
        history.Load();
        QCOMPARE(history.Entries(), entries);
    }

    void aLongFileKeepsItsNewestLines() {
        QByteArray content;
        for (int i = 0; i < 1500; ++i) content += QByteArray::number(i) + '\n';
        WriteFile(Path(), content);
        TExpressionHistory history(Path());
        history.Load();
        QCOMPARE(history.Entries().size(), TExpressionHistory::kMaxEntries);
        QCOMPARE(history.Entries().first(), QStringLiteral("500"));
        QCOMPARE(history.Older(QString()), QStringLiteral("1499"));
    }

    void aTextWithALineBreakIsNotWritten() {
        TExpressionHistory history(Path());
        history.Add(QStringLiteral("1"));
        // The file holds one entry per line, so this text would come back as two entries, "2" and
        // "+3". It therefore stays in memory only.
        history.Add(QStringLiteral("2\n+3"));
        history.Add(QStringLiteral("4"));
        QCOMPARE(history.Older(QString()), QStringLiteral("4"));
        QCOMPARE(history.Older(QString()), QStringLiteral("2\n+3"));  // kept for this run
        QCOMPARE(FileContent(Path()), QByteArray("1\n4\n"));
    }

    void aBlockedFolderKeepsTheListForTheRun() {
        // A regular file where the folder should be: nothing can be read or written.
        WriteFile(dir_.filePath(QStringLiteral("blocker")), "not a folder");
        // The path runs through a regular file, so opening it fails for reading and writing alike,
        // and no folder can be created there.
        TExpressionHistory history(dir_.filePath(QStringLiteral("blocker/history.txt")));
        history.Load();
        QVERIFY(history.Entries().isEmpty());
        history.Add(QStringLiteral("1+1"));
        history.Add(QStringLiteral("2+2"));
        QCOMPARE(history.Older(QString()), QStringLiteral("2+2"));
        QCOMPARE(FileContent(dir_.filePath(QStringLiteral("blocker"))), QByteArray("not a folder"));

        // A missing file is an empty history.
        TExpressionHistory missing(dir_.filePath(QStringLiteral("none/history.txt")));
        // Here even the parent folder does not exist, and loading still ends with an empty list.
        missing.Load();
        QVERIFY(missing.Entries().isEmpty());
    }

    // Whatever stands at the path other than a regular file this user can
    // read is neither followed, blocked on, read whole nor written; the list
    // lives for the run.
    void plantedFilesAreLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink to a long file") << QStringLiteral("symlink");
        QTest::newRow("symlink to a missing file") << QStringLiteral("dangling");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("symlink to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("write-only file") << QStringLiteral("writeonly");
    }
    void plantedFilesAreLeftAlone() {
        QFETCH(QString, kind);
        const QByteArray path = QFile::encodeName(Path());
        const QString target = dir_.filePath(QStringLiteral("elsewhere/target.txt"));
        QByteArray targetContent;
        // More lines than the history keeps, so following the link and trimming the file would
        // visibly change the target.
        for (int i = 0; i < 1505; ++i) targetContent += QByteArray::number(i) + '\n';
        if (kind == "writeonly") {
            // Permission bits do not stop root from reading, so the file would load normally and
            // the case would prove nothing.
            if (::geteuid() == 0) QSKIP("the superuser reads a file of any mode");
            WriteFile(Path(), "1+1\n");
            // Mode 0200 lets the owner write but not read. Appending would be permitted, yet the
            // history must not touch a file it could not read.
            QVERIFY(::chmod(path.constData(), 0200) == 0);
        } else {
            QVERIFY(uitest::PlantAt(kind, Path(), target, targetContent));
        }
        struct stat before {};
        // lstat looks at the link itself and not at its target, and opens nothing, so it cannot
        // block on the pipe.
        QVERIFY(::lstat(path.constData(), &before) == 0);

        TExpressionHistory history(Path());
        history.Load();
        QVERIFY(history.Entries().isEmpty());
        // Kept() tells that the list is not being stored in the file; Add() and Older() go on
        // working in memory.
        QVERIFY(!history.Kept());
        history.Add(QStringLiteral("2*3"));
        QCOMPARE(history.Older(QString()), QStringLiteral("2*3"));

        struct stat after {};
        QVERIFY(::lstat(path.constData(), &after) == 0);
        // The same inode shows that nothing was put in place of the planted entry; size and time
        // show that it was not written. For a symlink these values belong to the link, so the
        // target is checked separately below.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        if (kind == "symlink") QCOMPARE(FileContent(target), targetContent);
        if (kind == "dangling") QVERIFY(!QFileInfo::exists(target));
        QFile::remove(Path());
    }

    // An overlong line (a paste of megabytes) is skipped on load and not
    // stored, so Up never brings it into the field; of a file beyond the size
    // cap only the end is read.
    void overlongEntriesAreNotKept() {
        // One byte above the limit, while the next text is exactly at it: the limit itself is
        // still allowed. Both are plain ASCII, so bytes and characters agree.
        const QByteArray overlong(TExpressionHistory::kMaxEntryBytes + 1, '1');
        const QByteArray longest(TExpressionHistory::kMaxEntryBytes, '2');
        WriteFile(Path(), "1+1\n" + overlong + "\n" + longest + "\n2*3\n");
        TExpressionHistory history(Path());
        history.Load();
        QCOMPARE(history.Entries(), (QStringList{"1+1", QString::fromLatin1(longest), "2*3"}));
        history.Add(QString::fromLatin1(overlong));
        history.Add(QStringLiteral("4"));
        // Three entries were loaded and only "4" was added; the overlong text was refused in
        // memory too, unlike a text with a line break.
        QCOMPARE(history.Entries().size(), 4);
        // The overlong line that stood in the file at the start is gone, so the file was rewritten
        // from the kept entries and not merely appended to.
        QCOMPARE(FileContent(Path()), "1+1\n" + longest + "\n2*3\n4\n");

        // The sevens alone exceed the size cap, so reading starts somewhere inside them. That
        // first piece is not a usable entry and must be dropped, leaving only the complete last
        // line.
        WriteFile(Path(), QByteArray(TExpressionHistory::kMaxFileBytes + 10, '7') + "\n4-5\n");
        // Loading again on the same object replaces its four entries; it does not add to them.
        history.Load();
        QCOMPARE(history.Entries(), QStringList{"4-5"});
    }

    // Two programs adding expressions to one file at the same time: every
    // expression of both ends up in it.
    void twoProcessesKeepBothHistories() {
        QProcess first, second;
        // The arguments are the file, a prefix and a count: the helper adds a1 to a300. Both
        // processes are started before either is waited for, so that their writes overlap.
        first.start(QStringLiteral(BREVANTO_HISTORY_WRITER), {Path(), "a", "300"});
        second.start(QStringLiteral(BREVANTO_HISTORY_WRITER), {Path(), "b", "300"});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        TExpressionHistory history(Path());
        history.Load();
        // 600 is below the limit of 1000, so nothing may be trimmed, and all texts differ, so none
        // is dropped as a repeat. A smaller number means that one process overwrote the other's
        // lines. The order is left open, since it depends on timing.
        QCOMPARE(history.Entries().size(), 600);
        for (const char* prefix : {"a", "b"})
            for (int k = 1; k <= 300; ++k)
                QVERIFY2(
                    history.Entries().contains(QString::fromLatin1(prefix) + QString::number(k)),
                    qPrintable(QString::fromLatin1(prefix) + QString::number(k)));
    }

    // Named pipes at both of the window's paths: it starts, evaluates and
    // recalls without blocking, and both stay pipes.
    void aWindowStartsBesidePlantedPipes() {
        // mkfifo does not create parent folders.
        QDir().mkpath(QFileInfo(HistoryFile()).absolutePath());
        const QStringList planted{HistoryFile(), uitest::SettingsFile(), DefinitionsPath()};
        // mkfifo fails on a path that exists, so no earlier test may leave any of these three
        // files behind; init() clears only the history.
        for (const QString& path : planted)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        {
            // The form lives in its own block, so that whatever it does to its files on closing is
            // done before the pipes are examined.
            TForm1 form;
            auto* edit = Child<QLineEdit>(&form, "Edit1");
            edit->setText(QStringLiteral("a=1+1"));
            QTest::keyClick(edit, Qt::Key_Return);
            // The expression is recorded in memory although the pipe cannot store it.
            QCOMPARE(form.History().Entries(), QStringList{"a=1+1"});
        }
        for (const QString& path : planted) {
            struct stat info {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            // Later tests open a form on these same paths and must not meet the pipes.
            QFile::remove(path);
        }
    }

    void livesBesideTheSettingsFile() {
        QCOMPARE(TExpressionHistory::DefaultPath(), HistoryFile());
        // Built only to ask where Qt puts the settings for these two names; no value is read or
        // written.
        const QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
        QCOMPARE(QFileInfo(settings.fileName()).absolutePath(),
                 QFileInfo(HistoryFile()).absolutePath());
    }

    void upAndDownInTheExpressionField() {
        {
            // Stands for the earlier run: it is destroyed at the end of the block, so the second
            // form can know the entries only from the file.
            TForm1 form;
            auto* edit = Child<QLineEdit>(&form, "Edit1");
            // The start-up evaluation of the default expression is not recorded.
            QVERIFY(form.History().Entries().isEmpty());
            for (const char* text : {"1+1", "2*3"}) {
                edit->setText(QString::fromLatin1(text));
                QTest::keyClick(edit, Qt::Key_Return);
            }
            // Checked while the form still exists: each entry is written when it is evaluated, not
            // when the window closes.
            QCOMPARE(FileContent(HistoryFile()), QByteArray("1+1\n2*3\n"));
        }
        // The next run finds them.
        TForm1 form;
        form.show();
        // Keyboard focus takes effect only in an active window, so setFocus() has to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* edit = Child<QLineEdit>(&form, "Edit1");
        edit->setFocus();
        edit->setText(QStringLiteral("half"));
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("2*3"));
        // Recalling is an edit: the old result goes away until OK.
        QVERIFY(Child<QWidget>(&form, "GroupBox1")->isHidden());
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("1+1"));
        // No older entry is left, so the field keeps its text and is not emptied.
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("1+1"));
        // The first Down returns to "2*3", the second passes the newest entry and brings back the
        // unfinished "half".
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("half"));
        // Stepping starts over at the newest entry, "2*3", so Return evaluates it to 6 and shows
        // the result box again.
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!Child<QWidget>(&form, "GroupBox1")->isHidden());
        QCOMPARE(Child<QLabel>(&form, "Label10")->text(), QStringLiteral("6"));
    }
};

// The class is declared in this .cpp, so its moc output has to be included here, after the
// complete class.
QTEST_MAIN(ExpressionHistoryTest)
#include "ExpressionHistoryTest.moc"
