#pragma once
// The "Browse..." buttons' folder, drawn in the skin's own colours rather
// than looked up in the desktop's icon theme (slow at start, and different on
// every desktop).
#include <QIcon>

namespace corvane {

QIcon FolderIcon();

}  // namespace corvane
