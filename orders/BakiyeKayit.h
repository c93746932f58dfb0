#pragma once
#include <QString>

class TtabSiparis;

// Attaches the balance operations to the order page's "Sipariş Bakiyeleri"
// ("Sipariş İşlemleri", "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)"),
// adds the sub-pages "İşlemler" and "Sipariş Bakiye İşlemleri" to the
// sales-support page and answers the main window's merging requests.
// siparisSayfalariniKaydet() calls it.
void bakiyeKaydet();

// The two commands on an order page (what the attachment connects).
void siparisIslemleriAc(TtabSiparis& sayfa);
void bakiyeSepeteEkle(TtabSiparis& sayfa);

// The merging dialog, modal: empty, or for a customer (box filled, check
// run, lines fetched; bakiyeIslem: only lines released for shipment).
void siparisBirlestirmeAc();
void siparisBirlestirmeAc(const QString& cariKodu, bool bakiyeIslem);
