#pragma once

// The stock page, the representative's and the sales-support analyses, the
// sales-support BA/BS page and the bank accounts on its "İşlemler".
void analizSayfalariniKaydet();
