/*
 * Lists the libraries in the platform plugin folders once, then answers from that list which
 * platforms exist and which file to load ahead for one of them. File names only narrow or order
 * the search; a platform's names come from the plugin's metadata. Both entry points compare in
 * lower case, so the names they are given must be in lower case already.
 */
#include "app/startup/toolkit/platform_plugins.h"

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
    const QString ownFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!ownFolder.isEmpty()) {
        folders << ownFolder;
    }
    return folders;
}

// Each step of the JSON lookup gives an empty value where the key is missing, so a library that is
// no plugin adds no names. A name already in the list is not added again.
void AddNamesOf(const QString& plugin, std::vector<std::string>& names)
{
    const QJsonArray keys = QPluginLoader(plugin)
                                .metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    for (const auto& key : keys) {
        const std::string name = key.toString().toLower().toStdString();
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
}

// libqxcb.so for xcb; libqwayland-generic.so for wayland.
bool IsNamedForOneOf(const QFileInfo& plugin, const std::vector<std::string>& wanted)
{
    const std::string name = plugin.baseName().toLower().toStdString();
    return std::any_of(wanted.begin(), wanted.end(), [&name](const std::string& platform) {
        const std::string stem = "libq" + platform;
        // The stem must end the name or be followed by a dash. For wayland the stem is
        // libqwayland, 11 characters, and libqwayland-generic has its dash at index 11; a longer
        // word that merely begins with the stem does not match.
        return name.rfind(stem, 0) == 0 && (name.size() == stem.size() || name[stem.size()] == '-');
    });
}

bool HasAll(const std::vector<std::string>& names, const std::vector<std::string>& wanted)
{
    return std::all_of(wanted.begin(), wanted.end(), [&names](const std::string& platform) {
        return std::find(names.begin(), names.end(), platform) != names.end();
    });
}

QFileInfoList ListPluginFiles()
{
    QFileInfoList plugins;
    for (const QString& folder : PluginFolders()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            if (QLibrary::isLibrary(file.fileName())) {
                plugins << file;
            }
        }
    }
    return plugins;
}

// Listed once: the choice of the platform and the load ahead both read the
// folders, which stay as they are while the game starts.
const QFileInfoList& PluginFiles()
{
    // Filled at the first call, so the library paths and QT_QPA_PLATFORM_PLUGIN_PATH must be final
    // by then; a later change to either is not seen.
    static const QFileInfoList plugins = ListPluginFiles();
    return plugins;
}

}  // namespace

std::vector<std::string> ToolkitPlatformNames(const std::vector<std::string>& wanted)
{
    QFileInfoList plugins = PluginFiles();
    // Works on a copy, so the shared list keeps its order. The partition is stable, which leaves
    // the folders' order within both groups.
    std::stable_partition(plugins.begin(), plugins.end(),
                          [&wanted](const QFileInfo& plugin) { return IsNamedForOneOf(plugin, wanted); });
    std::vector<std::string> names;
    for (const QFileInfo& plugin : plugins) {
        // HasAll is true for an empty list, so without the first test a caller who wants no
        // platform in particular would get no names instead of all of them. With xcb wanted,
        // libqxcb.so is read first and the loop ends before the next file. The result may hold
        // names that were not asked for.
        if (!wanted.empty() && HasAll(names, wanted)) {
            break;
        }
        AddNamesOf(plugin.absoluteFilePath(), names);
    }
    return names;
}

void LoadPlatformPluginAhead(const std::string& platform)
{
    QFileInfoList named = PluginFiles();
    named.erase(std::remove_if(named.begin(), named.end(),
                               [&platform](const QFileInfo& plugin) { return !IsNamedForOneOf(plugin, {platform}); }),
                named.end());
    // Read only where more than one is named for it: libqwayland-egl.so is
    // named for wayland too, but says in its description that it is the
    // plugin of wayland-egl. Reading a description takes longer than
    // listing the folder.
    if (named.size() > 1) {
        named.erase(std::remove_if(named.begin(), named.end(),
                                   [&platform](const QFileInfo& plugin) {
                                       std::vector<std::string> names;
                                       AddNamesOf(plugin.absoluteFilePath(), names);
                                       return std::find(names.begin(), names.end(), platform) == names.end();
                                   }),
                    named.end());
    }
    // Where several files remain, the first in folder order is loaded.
    if (!named.isEmpty()) {
        QLibrary plugin(named.front().absoluteFilePath());
        plugin.setLoadHints(QLibrary::PreventUnloadHint);  // as the toolkit loads its plugins
        plugin.load();
    }
}

}  // namespace quorlendix
