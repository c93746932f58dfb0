#pragma once

// The virtual POS page, the returns page, the representatives' POS report
// and the POS payment notice.
void posSayfalariniKaydet();
