// The per-user store: keys with parents, deleting below a key, silent failures,
// planted files left alone.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/SettingsStore.h"

// Tests the settings store against a real file in a private folder, looking at it both through the
// store and from outside with lstat or a separate QSettings. A key is a path with slashes;
// creating one also creates its parents, and deleting one takes along what lies below it. The file
// at the settings path is shared by all tests, so it is removed before each test and each data
// row.
class SettingsStoreTest : public QObject {
    Q_OBJECT
public:
    // Must take effect before init runs: init deletes the settings file, which would otherwise be
    // the user's own.
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void init() { QFile::remove(uitest::SettingsFile()); }

    // A symlink, a named pipe, a device or an oversized file at the settings
    // path is neither followed, blocked on nor written: the settings live in a
    // stand-in file for the run.
    void plantedFilesAreLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symlink") << QStringLiteral("symlink");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("symlink to /dev/zero") << QStringLiteral("zero");
        QTest::newRow("oversized file") << QStringLiteral("oversized");
    }
    void plantedFilesAreLeftAlone() {
        QFETCH(QString, kind);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("target.conf"));
        const QByteArray path = QFile::encodeName(uitest::SettingsFile());
        if (kind == "oversized") {
            // Opening a file for writing does not create its folder, and no store has made it yet
            // at this point.
            QDir().mkpath(QFileInfo(uitest::SettingsFile()).absolutePath());
            QFile file(uitest::SettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that counts as oversized. resize sets
            // the length without writing the content.
            QVERIFY(file.resize(kMaxSettingsFileBytes + 1));
        } else {
            QVERIFY(uitest::PlantAt(kind, uitest::SettingsFile(), target, "[General]\n"));
        }
        struct stat before {};
        // lstat looks at the entry itself: it does not follow a symlink, and it does not open a
        // named pipe, which could block.
        QVERIFY(::lstat(path.constData(), &before) == 0);

        TSettingsStore store;
        // The store must keep working with the planted entry in place: the key can be created and
        // found again, only in another file.
        QVERIFY(store.OpenKey(QString::fromLatin1(kSavedImagUnitJKey), true));
        QVERIFY(store.KeyExists(QString::fromLatin1(kSavedImagUnitJKey)));
        QVERIFY(ProgramSettingsFile() != uitest::SettingsFile());

        struct stat after {};
        QVERIFY(::lstat(path.constData(), &after) == 0);
        // The same inode shows that the entry was not replaced by a new file, and the same size
        // that nothing was added to it.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        // Only this kind has a target with content to compare; a write through the link would
        // change the target while the link itself stayed the same.
        if (kind == "symlink") {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("[General]\n"));
        }
        // Removing a symlink removes the link, not its target. With the path free again,
        // ProgramSettingsFile returns to the normal file within the same process, so the choice is
        // not fixed at first use.
        QFile::remove(uitest::SettingsFile());
        QCOMPARE(ProgramSettingsFile(), uitest::SettingsFile());
    }

    void openWithCreateMakesTheParents() {
        TSettingsStore store;
        QVERIFY(!store.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
        // Without the create flag a failed open leaves no current key, so CurrentPath stays empty.
        QVERIFY(!store.OpenKey(QStringLiteral("Software/ZORV/Brevanto/j"), false));
        QVERIFY(store.CurrentPath().isEmpty());

        QVERIFY(store.OpenKey(QStringLiteral("Software/ZORV/Brevanto/j"), true));
        QCOMPARE(store.CurrentPath(), QStringLiteral("Software/ZORV/Brevanto/j"));
        for (const char* key :
             {"Software", "Software/ZORV", "Software/ZORV/Brevanto", "Software/ZORV/Brevanto/j"}) {
            QVERIFY2(store.KeyExists(QString::fromLatin1(key)), key);
        }
        // Written at once, before the key is closed, into the private folder.
        QSettings file(uitest::SettingsFile(), QSettings::IniFormat);
        QVERIFY(file.contains(QStringLiteral("Software/ZORV/Brevanto/j")));
        QCOMPARE(file.value(QStringLiteral("Software/ZORV/Brevanto/j")).toString(), QString());
        store.CloseKey();
        QVERIFY(store.CurrentPath().isEmpty());
    }

    void deleteRemovesTheKeyAndBelowButNotItsParents() {
        TSettingsStore store;
        store.OpenKey(QStringLiteral("Software/ZORV/Brevanto/j/below"), true);
        // jx begins with the same letters as j but is its sibling. Deletion has to match whole
        // path parts, j itself or j followed by a slash, or jx would be lost too.
        store.OpenKey(QStringLiteral("Software/ZORV/Brevanto/jx"), true);
        QVERIFY(store.DeleteKey(QStringLiteral("Software/ZORV/Brevanto/j")));
        QVERIFY(!store.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
        QVERIFY(!store.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j/below")));
        QVERIFY(store.KeyExists(QStringLiteral("Software/ZORV/Brevanto/jx")));
        QVERIFY(store.KeyExists(QStringLiteral("Software/ZORV/Brevanto")));
        QVERIFY(store.KeyExists(QStringLiteral("Software/ZORV")));
        // Deleting what is not there is no error worth reporting.
        QVERIFY(!store.DeleteKey(QStringLiteral("Software/ZORV/Brevanto/j")));
    }

    void anotherCopyOfTheProgramSeesTheChange() {
        TSettingsStore reader;
        // This first look makes the reader load the state without the key, so the later check
        // fails if it answers from an old copy.
        QVERIFY(!reader.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
        // Written behind the reader's back, as a second program would.
        {
            // The inner block matters: QSettings writes its pending changes when it is destroyed,
            // so the key is stored before the reader looks again.
            QSettings other(uitest::SettingsFile(), QSettings::IniFormat);
            other.setValue(QStringLiteral("Software/ZORV/Brevanto/j"), QString());
        }
        QVERIFY(reader.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
