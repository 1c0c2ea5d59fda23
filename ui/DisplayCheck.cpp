/*
 * Turns a failed platform start into one line on standard error. The line is put together from the
 * command line and the environment before the platform starts, and a temporary Qt message handler
 * prints it on a fatal message. Other messages wait in a list that the end call replays through
 * the handler installed before. Begin and End share file-level state, so they must be called as a
 * pair, without nesting.
 */
#include "ui/DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Unset and empty variables both give "", so callers test only for emptiness.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The platform named on the command line with -platform (or --platform), if any.
std::string PlatformArgument(int argc, char** argv) {
    // Stopping one short of argc keeps argv[i + 1] a real argument: a trailing -platform with no
    // value counts as absent.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-platform" || argument == "--platform") return argv[i + 1];
    }
    return {};
}

// Owns copies of the strings, because the context's bare pointers need not outlive the handler
// call.
struct THeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The state of one watch; the program starts one application object.
QList<THeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;
std::string failureLine;

void WatchingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(failureLine.c_str(), stderr);
        std::fflush(stderr);
        // Ends here, before Qt can abort; _Exit runs no exit handlers or static destructors in a
        // half-started program.
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.file), QByteArray(context.function),
                         QByteArray(context.category), context.line, text});
}

}  // namespace

std::string NoDisplayLine(int argc, char** argv) {
    std::string problem;
    std::string platform = PlatformArgument(argc, argv);
    if (platform.empty()) platform = Environment("QT_QPA_PLATFORM");
    if (!platform.empty()) {
        problem = "the window platform \"" + platform + "\" cannot start";
    } else if (!Environment("DISPLAY").empty()) {
        problem = "cannot connect to the X display \"" + Environment("DISPLAY") + "\"";
    } else if (!Environment("WAYLAND_DISPLAY").empty()) {
        problem =
            "cannot connect to the Wayland display \"" + Environment("WAYLAND_DISPLAY") + "\"";
    } else {
        problem = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    return "brevanto: " + problem + "; brevanto-cli evaluates expressions without a display\n";
}

bool NoDisplayNamed(int argc, char** argv) {
    return PlatformArgument(argc, argv).empty() && Environment("QT_QPA_PLATFORM").empty() &&
           Environment("DISPLAY").empty() && Environment("WAYLAND_DISPLAY").empty();
}

void BeginWatchingPlatformStart(int argc, char** argv) {
    failureLine = NoDisplayLine(argc, argv);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(&WatchingHandler);
}

void EndWatchingPlatformStart() {
    // Restored first: qt_message_output calls the installed handler, so replaying under
    // WatchingHandler would append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const THeldMessage& message : heldMessages) {
        const QMessageLogContext context(
            message.file.isEmpty() ? nullptr : message.file.constData(), message.line,
            message.function.isEmpty() ? nullptr : message.function.constData(),
            message.category.isEmpty() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}
