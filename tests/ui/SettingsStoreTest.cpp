// The per-user store: keys with parents, deleting below a key, silent failures.

#include <QFile>
#include <QSettings>
#include <QTest>

#include "UiTestSupport.h"
#include "ui/SettingsStore.h"

class SettingsStoreTest : public QObject {
    Q_OBJECT
public:
    static void initMain() { uitest::UsePrivateConfigFolder(); }

private slots:
    void init() { QFile::remove(uitest::SettingsFile()); }

    void openWithCreateMakesTheParents() {
        TSettingsStore store;
        QVERIFY(!store.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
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
        QVERIFY(!reader.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
        // Written behind the reader's back, as a second program would.
        {
            QSettings other(uitest::SettingsFile(), QSettings::IniFormat);
            other.setValue(QStringLiteral("Software/ZORV/Brevanto/j"), QString());
        }
        QVERIFY(reader.KeyExists(QStringLiteral("Software/ZORV/Brevanto/j")));
    }
};

QTEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
