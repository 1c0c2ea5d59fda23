#include "ui/DefinitionsStore.h"

#include <QFileInfo>
#include <string>

#include "component/DefinitionsFile.h"
#include "component/TFreeOstrelin.h"
#include "storage/PrivateFile.h"
#include "ui/EngineText.h"
#include "ui/SettingsStore.h"

namespace {

// Far above any real set of definitions; the end of a longer file is read.
constexpr std::size_t kMaxDefinitionsFile = 4u << 20;

}  // namespace

QString DefinitionsPath() {
    // Beside the settings file, found without reading it: whatever stands at
    // the settings path must not be opened here.
    return QFileInfo(UsualSettingsFile()).absolutePath() +
           QStringLiteral("/Brevanto-definitions.txt");
}

QString LoadSavedDefinitions(TFreeOstrelin& parser) {
    const std::string path = DefinitionsPath().toStdString();
    const TPrivateRead read = ReadPrivateFile(path, kMaxDefinitionsFile);
    if (read.use == TFileUse::Missing) return {};
    if (read.use == TFileUse::Refused)
        return QStringLiteral(
                   "Definitions: %1 is not a regular file that can be read; "
                   "definitions are not kept this run")
            .arg(QString::fromStdString(path));
    const std::string skipped = LoadDefinitions(parser, read.content);
    return skipped.empty() ? QString() : QStringLiteral("Definitions: ") + FromEngineText(skipped);
}

QString SaveDefinitions(const TFreeOstrelin& parser) {
    const std::string path = DefinitionsPath().toStdString();
    // Refused and read-only files stay as they are (WritePrivateFile checks).
    const TFolderLock lock(path);
    if (!WritePrivateFile(path, FormatDefinitions(parser)))
        return QStringLiteral("cannot write %1").arg(QString::fromStdString(path));
    return {};
}
