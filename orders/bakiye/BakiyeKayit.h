#pragma once

class TtabSiparis;

// Attaches the balance operations to the order page's "Sipariş Bakiyeleri"
// ("Sipariş İşlemleri", "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)").
// siparisSayfalariniKaydet() calls it.
void bakiyeKaydet();

// The two commands on an order page (what the attachment connects).
void siparisIslemleriAc(TtabSiparis& sayfa);
void bakiyeSepeteEkle(TtabSiparis& sayfa);
