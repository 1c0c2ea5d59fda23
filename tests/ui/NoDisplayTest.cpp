// `brevanto` without a usable display: one line on standard error that names
// the problem and brevanto-cli, and exit status 1 instead of Qt's abort.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Runs the built program as a child process, so that its exit status and both output streams can
// be examined from outside.
class NoDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void saysWhatIsMissingInOneLine_data() {
        QTest::addColumn<QStringList>("variables");  // NAME=value, beside PATH and LC_ALL
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nothing set") << QStringList{} << QStringList{}
                                     << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        // Variables that are set but empty must give the same message as variables that are not
        // set.
        QTest::newRow("empty variables")
            << QStringList{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="} << QStringList{}
            << "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        // No X server listens there: Qt's xcb platform fails to start.
        QTest::newRow("X display without a server") << QStringList{"DISPLAY=:7913"} << QStringList{}
                                                    << "cannot connect to the X display \":7913\"";
        QTest::newRow("Wayland display without a compositor")
            << QStringList{"WAYLAND_DISPLAY=brevanto-test-none"} << QStringList{}
            << "cannot connect to the Wayland display \"brevanto-test-none\"";
        QTest::newRow("platform that does not exist")
            << QStringList{"QT_QPA_PLATFORM=nonesuch"} << QStringList{}
            << "the window platform \"nonesuch\" cannot start";
        // The command-line option must lead to the same wording as QT_QPA_PLATFORM in the row
        // above.
        QTest::newRow("platform argument") << QStringList{} << QStringList{"-platform", "xcb"}
                                           << "the window platform \"xcb\" cannot start";
    }
    void saysWhatIsMissingInOneLine() {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        // Starts empty rather than from the system environment, so the display settings of the
        // session running the test cannot reach the child.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        // Splits at the first equals sign: "DISPLAY=:7913" gives DISPLAY and ":7913", while
        // "DISPLAY=" gives an empty value.
        for (const QString& variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(BREVANTO_PROGRAM_FILE), arguments);
        QVERIFY(process.waitForFinished(20000));
        // Checked before the exit code, which means something only after a normal exit; an abort
        // would show here as a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        // Compares the complete stream, so an extra line from Qt would fail too.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("brevanto: ") + problem +
                     QStringLiteral("; brevanto-cli evaluates expressions without a display\n"));
    }
};

// Creates no GUI application, so the test itself runs without a display.
QTEST_GUILESS_MAIN(NoDisplayTest)
#include "NoDisplayTest.moc"
