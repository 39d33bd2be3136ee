#include "windows/program_icon.h"

#include <QDir>

namespace orvel::toolkit {

QIcon program_icon() {
    QIcon icon;
    const QDir icons(":/assets/icons", "*.png");
    for (const QString& name : icons.entryList()) {
        icon.addFile(icons.filePath(name));  // with the size the picture has
    }
    return icon;
}

}  // namespace orvel::toolkit
