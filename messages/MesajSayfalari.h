#pragma once

// Registers the banner strip (pnlBanner), the running text (ledHaber), the
// footer (pnlFooter), the announcements and the desktop alert with the main
// window. Called once before the main window is created.
void mesajlariKaydet();
