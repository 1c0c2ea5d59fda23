// Windows come back to the pixel where they were left, run after run, on a
// real X server under a real window manager (Xvfb and openbox): WindowRestartRun
// is started ten times against one settings folder, and every run must print
// the frames the first run printed. The options dialog opens at the same place
// the first time and the second. Skipped where Xvfb or openbox is not installed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

constexpr int kRuns = 10;

// Stops a helper process when the test ends, however it ends.
struct TStopper {
    void operator()(QProcess* process) const {
        process->terminate();
        if (!process->waitForFinished(5000)) process->kill();
        process->waitForFinished(5000);
        delete process;
    }
};
using TServer = std::unique_ptr<QProcess, TStopper>;

}  // namespace

class WindowRestartTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    QString display_;
    TServer xvfb_;
    TServer openbox_;

    QProcessEnvironment Environment() const {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + "/config");
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("DISPLAY"), display_);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Under LeakSanitizer: the xcb platform leaves a block of the system's
        // D-Bus library allocated at exit, which is not this program's leak.
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=") + home_.path() + "/lsan.supp");
        return environment;
    }

private slots:
    void initTestCase() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty())
            QSKIP("Xvfb or openbox is not installed (scripts/deps.sh ui installs both)");
        QVERIFY(home_.isValid());
        QFile suppressions(home_.path() + "/lsan.supp");
        QVERIFY(suppressions.open(QIODevice::WriteOnly));
        suppressions.write("leak:libdbus-1.so\n");
        suppressions.close();
        // A display number no other server uses.
        int number = 70 + static_cast<int>(QCoreApplication::applicationPid() % 400);
        while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) ++number;
        display_ = QStringLiteral(":%1").arg(number);

        xvfb_.reset(new QProcess);
        xvfb_->setProcessEnvironment(Environment());
        xvfb_->start(xvfb, {display_, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QVERIFY(xvfb_->waitForStarted());
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);

        openbox_.reset(new QProcess);
        openbox_->setProcessEnvironment(Environment());
        openbox_->start(openbox, {QStringLiteral("--sm-disable")});
        QVERIFY(openbox_->waitForStarted());
        // Until openbox frames windows, a run would measure an unmanaged one.
        bool managing = false;
        for (int attempt = 0; attempt < 5 && !managing; ++attempt) {
            QProcess probe;
            probe.setProcessEnvironment(Environment());
            probe.start(QStringLiteral(BREVANTO_RESTART_RUN_FILE), {QStringLiteral("--probe")});
            managing = probe.waitForFinished(60000) && probe.exitCode() == 0;
        }
        QVERIFY2(managing, "openbox does not frame windows");
    }

    void everyWindowComesBackToThePixel() {
        QString first;
        for (int run = 1; run <= kRuns; ++run) {
            QProcess program;
            program.setProcessEnvironment(Environment());
            program.start(QStringLiteral(BREVANTO_RESTART_RUN_FILE), {});
            QVERIFY(program.waitForFinished(60000));
            const QString err = QString::fromUtf8(program.readAllStandardError());
            QVERIFY2(program.exitCode() == 0,
                     qPrintable(QStringLiteral("run %1: %2").arg(run).arg(err)));
            const QString frames = QString::fromUtf8(program.readAllStandardOutput());
            const QStringList lines = frames.split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 5);
            // The options dialog: the same place at its first opening and later.
            QCOMPARE(lines[4].section(u' ', 1), lines[3].section(u' ', 1));
            if (run == 1) {
                first = frames;
                continue;
            }
            QVERIFY2(frames == first,
                     qPrintable(
                         QStringLiteral("run %1:\n%2first run:\n%3").arg(run).arg(frames, first)));
        }
    }

    void cleanupTestCase() {
        openbox_.reset();
        xvfb_.reset();
    }
};

QTEST_GUILESS_MAIN(WindowRestartTest)
#include "WindowRestartTest.moc"
