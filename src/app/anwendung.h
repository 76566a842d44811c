#pragma once

class QWidget;

// What the program sets on its application before its first window: the name and the desktop entry
// the window belongs to. The program and its start-up probe both call these, so that the probe times
// the real start.
void anwendungEinrichten();

// Qt's own texts (file dialogs, the buttons of message boxes) in the program's language: German
// loads Qt's German translation (beside the program in "translations", else Qt's own folder),
// English removes it. Returns false when German was asked for and no translation was found.
bool qtSpracheSetzen(int sprache);

// Shows the main window. The window icon (three pictures, the largest 256 x 256) is read and set
// once the window has painted for the first time: the start screen does not need it.
void fensterZeigen(QWidget& fenster);
