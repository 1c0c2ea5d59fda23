#include "ui/DefinitionsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <string>

#include "component/DefinitionsFile.h"
#include "component/TFreeOstrelin.h"
#include "ui/EngineText.h"

QString DefinitionsPath() {
    // The settings object knows the per-user folder (and honours test modes and
    // XDG_CONFIG_HOME).
    const QSettings settings(QStringLiteral("ZORV"), QStringLiteral("Brevanto"));
    return QFileInfo(settings.fileName()).absolutePath() +
           QStringLiteral("/Brevanto-definitions.txt");
}

QString LoadSavedDefinitions(TFreeOstrelin& parser) {
    const QString path = DefinitionsPath();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return {};
    std::string text;
    if (const std::string error = ReadTextFile(path.toStdString(), text); !error.empty())
        return QString::fromStdString(error);
    const std::string skipped = LoadDefinitions(parser, text);
    return skipped.empty() ? QString() : QStringLiteral("Definitions: ") + FromEngineText(skipped);
}

QString SaveDefinitions(const TFreeOstrelin& parser) {
    const QString path = DefinitionsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return QString::fromStdString(
        WriteTextFileAtomically(path.toStdString(), FormatDefinitions(parser)));
}
