#pragma once
// The toolkit's display platforms, read before it starts: the toolkit
// aborts the program, with advice to reinstall it, when QT_QPA_PLATFORM
// names none that it has.

#include <string>
#include <vector>

namespace quorlendix {

// The platforms' names (lower case) from the plugins the toolkit would load:
// those in the platforms folder of each of its plugin folders, and in
// QT_QPA_PLATFORM_PLUGIN_PATH. Each name is read from the plugin's own
// description, without loading it. Reading all ten takes 0.7 ms of the
// start; a plugin's file is named for its platform, so those named for the
// wanted platforms are read first, and the rest only where one wanted is
// still missing.
std::vector<std::string> ToolkitPlatformNames(const std::vector<std::string>& wanted);

// Loads the plugin named for the platform, the one the toolkit loads for it
// as it starts (some 1.3 ms of its start, for xcb), so that the toolkit
// finds it loaded. It stays loaded to the program's end, as the toolkit's
// own plugins do. Nothing where no plugin is named for it.
void LoadPlatformPluginAhead(const std::string& platform);

}  // namespace quorlendix
