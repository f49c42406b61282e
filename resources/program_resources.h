// The program's resources as data: the dialog templates, the menus and the table
// that gives them, with the embedded bitmaps, button faces and icon, to the
// platform. The program itself finds them by name or number through the platform
// (CreateDialog, LoadMenu, LoadBitmap, LoadIcon); these records are named here only
// so that the table and the tests can reach them. Nothing here draws or decodes.
#pragma once

#include <cstddef>

#include "platform/kernel/resources.h"
#include "platform/user.h"

// Dialog templates.
extern const DLGTEMPLATE multiPlayerTemplate;  // "MultiPlayer", the main window
extern const DLGTEMPLATE recorderTemplate;     // "Recorder"
extern const DLGTEMPLATE pauseDlgTemplate;     // "PauseDlg", the delay between files
extern const DLGTEMPLATE aboutDlgTemplate;     // "ABOUT_DLG"

// Menus.
extern const MENUTEMPLATE multiPlayerMenu;  // "MultiPlayerMenu"
extern const MENUTEMPLATE recorderMenu;     // number 210

// Every resource of the program, which its start-up gives to the task's instance.
extern const platform::kernel::Resource programResources[];
extern const size_t programResourceCount;
