#pragma once

// Compiled ahead of every file of the core library. The core reads and writes; it shows
// nothing. Qt's widget and GUI headers all open with these guards, so naming them here turns
// any inclusion of one, direct or through another header, into a compile error.
#pragma GCC poison QTWIDGETSGLOBAL_H QTGUIGLOBAL_H QTPRINTSUPPORTGLOBAL_H
