#pragma once

// Attaches the order detail window and the lock dialog to the order monitor
// of the sales-support page: "Sipariş Aç" and a double click open the
// focused order (refused when it is locked), "Kilitle / Aç" locks or
// unlocks it; the monitor list is reloaded afterwards.
void siparisDetayKaydet();
