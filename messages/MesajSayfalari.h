#pragma once

// Registers the banner strip (pnlBanner), the running text (ledHaber), the
// footer (pnlFooter), the announcements, the desktop alert and the campaign
// page (tabKampanya, tool button btnKampanya) with the main window. Called once before the main window is created.
void mesajlariKaydet();
