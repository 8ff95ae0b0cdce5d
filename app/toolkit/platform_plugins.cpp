/*
 * Lists the names of the platforms the toolkit has plugins for, read from the plugin files'
 * metadata without loading a plugin. ToolkitPlatformNames goes through the folders and hands each
 * library file to AddNamesOf, which adds to the one list.
 */
#include "app/toolkit/platform_plugins.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>

namespace quorlendix {

namespace {

QStringList PluginFolders()
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    // The variable's folder is taken as it stands, with no /platforms added, and is searched last.
    const QString ownFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!ownFolder.isEmpty()) {
        folders << ownFolder;
    }
    return folders;
}

void AddNamesOf(const QString& plugin, std::vector<std::string>& names)
{
    // A library without this metadata gives an empty object and, in the end, an empty array, so it
    // adds no name.
    const QJsonArray keys = QPluginLoader(plugin)
                                .metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    for (const auto& key : keys) {
        // Lower case makes two spellings of a key one name, kept where it was first found.
        const std::string name = key.toString().toLower().toStdString();
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
}

}  // namespace

std::vector<std::string> ToolkitPlatformNames()
{
    std::vector<std::string> names;
    for (const QString& folder : PluginFolders()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (QLibrary::isLibrary(file.fileName())) {
                AddNamesOf(file.absoluteFilePath(), names);
            }
        }
    }
    return names;
}

}  // namespace quorlendix
