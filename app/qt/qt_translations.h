#pragma once
// Qt's own Japanese texts for the standard dialogs (the colour and font
// choosers, message box buttons), so they speak Japanese like the rest of the
// program whatever the user's locale.

class QTranslator;

namespace app::qt {

// Installs Qt's Japanese translation from Qt's translations folder and returns
// it (owned by the application), or null when it is not installed; the
// dialogs then keep Qt's English texts.
QTranslator* InstallQtJapanese();

}  // namespace app::qt
