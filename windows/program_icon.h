// The program's icon for its windows: the ring at every icon theme size.
#pragma once

#include <QIcon>

class QWidget;

namespace orvel::toolkit {

// Every size is drawn for itself, so title bars and task bars pick a sharp one instead of
// scaling a single picture. A size is decoded only when it is asked for.
QIcon program_icon();

// Gives the window the program's icon once it has painted its first frame. The frame does not
// show the icon, and on X11 Qt decodes every size for the window manager as soon as a window
// has an icon, which would hold the first frame back.
void give_program_icon(QWidget& window);

}  // namespace orvel::toolkit
