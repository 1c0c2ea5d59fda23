// `brevanto --version`: the built program prints its name and the version from
// its version block and exits before it needs a display, so it works over ssh
// and in package scripts.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// Runs the program with a plain environment that offers no display at all.
QProcess* StartWithoutDisplay(QObject* parent, const QStringList& arguments,
                              const QString& platform) {
    auto* process = new QProcess(parent);
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(BREVANTO_PROGRAM_FILE), arguments);
    return process;
}

}  // namespace

class VersionOptionTest : public QObject {
    Q_OBJECT
private slots:
    void printsNameAndVersionWithoutDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("alone") << QStringList{QStringLiteral("--version")} << QString();
        // With a platform that needs an X server, the program would abort if it
        // created its application object first.
        QTest::newRow("x11 platform, no server")
            << QStringList{QStringLiteral("--version")} << QStringLiteral("xcb");
        QTest::newRow("after a toolkit option")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                           QStringLiteral("--version")}
            << QString();
    }

    void printsNameAndVersionWithoutDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QProcess* process = StartWithoutDisplay(this, arguments, platform);
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->readAllStandardError(), QByteArray());
        QCOMPARE(process->readAllStandardOutput(),
                 QByteArray("brevanto (ZORV Complex Calculator) " BREVANTO_PROJECT_VERSION "\n"));
        QCOMPARE(process->exitCode(), 0);
    }

    void unwritableOutputGivesStatusOne() {
        auto* process = new QProcess(this);
        process->setStandardOutputFile(QStringLiteral("/dev/full"));
        process->start(QStringLiteral(BREVANTO_PROGRAM_FILE), {QStringLiteral("--version")});
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 1);
        QCOMPARE(process->readAllStandardError(),
                 QByteArray("brevanto: cannot write the output: No space left on device\n"));
    }
};

QTEST_GUILESS_MAIN(VersionOptionTest)
#include "VersionOptionTest.moc"
