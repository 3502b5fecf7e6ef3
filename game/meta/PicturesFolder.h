#pragma once
// Where the desktop keeps the player's pictures: the XDG_PICTURES_DIR line of the desktop's
// user-dirs.dirs. Read from the file itself, never through a shell.
#include <optional>
#include <string>

namespace velmora {

// The pictures folder named in `configHome`/user-dirs.dirs ("$HOME/…" or an absolute path).
// Nothing when the file or the line is missing, or when the line names the home folder itself,
// which is how the desktop says the folder is switched off.
std::optional<std::string> PicturesFolderFrom(const std::string& configHome,
                                              const std::string& home);

// The same for the current user: XDG_CONFIG_HOME (else ~/.config) and HOME.
std::optional<std::string> DesktopPicturesFolder();

}  // namespace velmora
