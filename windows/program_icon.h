// The program's icon for its windows: the ring at every icon theme size.
#pragma once

#include <QIcon>

namespace orvel::toolkit {

// Every size is drawn for itself, so title bars and task bars pick a sharp one instead of
// scaling a single picture. A size is decoded only when it is asked for.
QIcon program_icon();

}  // namespace orvel::toolkit
